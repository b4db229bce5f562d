#pragma once
// The few document calls the web frame makes, in one place.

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

inline void setStyle(emscripten::val& element, const char* property, const std::string& value) {
    element["style"].set(property, value);
}

// Calls the frame's function of that name (bound with EMSCRIPTEN_BINDINGS) on each event.
inline void listen(emscripten::val& target, const char* event, const char* function) {
    target.call<void>("addEventListener", std::string(event),
                      emscripten::val::module_property(function));
}

inline std::string pixels(int value) { return std::to_string(value) + "px"; }

}  // namespace frame::dom
