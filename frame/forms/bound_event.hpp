#pragma once
// An event of a window bound to its handler. A program's handler is a plain function of its
// own window type, kept here as the generic function pointer, which converts back to it
// exactly, and converted back when it is called (ProgramHandler). Plain function pointers, where
// std::function would bring library code onto the stack: a page's long work suspends every function
// on the way from a click to the loop, and those are named one by one (frame/web/web_page.cmake).

#include <string_view>

#include "frame/forms/description.hpp"

namespace frame {

class Form;

using AnyHandler = void (*)();

// A handler and what it runs on, called as call(target, handler).
struct HandlerCall {
    void (*call)(void* target, AnyHandler handler);
    void* target;
    AnyHandler handler;
};

struct BoundEvent {
    std::string_view object;  // windowObjectName or a control's name
    Event event;
    Form* form;
    HandlerCall handler;
};

// Calls a handler written for the window type Window on the window it was bound to. A static
// member of a class rather than a function template, so that its name is the same in every
// build (a template function's name begins with its return type).
template <class Window>
struct ProgramHandler {
    static void call(void* window, AnyHandler handler) {
        reinterpret_cast<void (*)(Window&)>(handler)(
            *static_cast<Window*>(static_cast<Form*>(window)));
    }
};

}  // namespace frame
