#pragma once
// The document calls that the web frame makes again and again, in one place: the element's
// attributes are set through these, never directly; its place and size come from the
// window's style sheet (window_markup.hpp).

#include <emscripten/val.h>

#include <string>

namespace frame::dom {

inline emscripten::val document() { return emscripten::val::global("document"); }

inline emscripten::val create(const char* tag) {
    return document().call<emscripten::val>("createElement", std::string(tag));
}

inline void setAttribute(emscripten::val& element, const char* name, const std::string& value) {
    element.call<void>("setAttribute", std::string(name), value);
}

inline void removeAttribute(emscripten::val& element, const char* name) {
    element.call<void>("removeAttribute", std::string(name));
}

inline bool hasAttribute(const emscripten::val& element, const char* name) {
    return element.call<bool>("hasAttribute", std::string(name));
}

// Calls the frame's function of that name (bound with EMSCRIPTEN_BINDINGS) on each event.
inline void listen(emscripten::val& target, const char* event, const char* function) {
    target.call<void>("addEventListener", std::string(event),
                      emscripten::val::module_property(function));
}

}  // namespace frame::dom
