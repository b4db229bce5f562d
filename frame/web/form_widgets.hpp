#pragma once
// The page elements behind a Form: the window's element, its controls by name and what is to
// be announced once the running handler returns. Private to the frame; programs never see the
// browser.

#include <emscripten/val.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/forms/description.hpp"
#include "frame/web/announcer.hpp"

namespace frame {

class PictureBoxCanvas;

struct ControlEntry {
    std::string_view name;
    ControlKind kind;
    emscripten::val element;
    std::unique_ptr<PictureBoxCanvas> picture;  // picture boxes only

    ControlEntry(std::string_view name, ControlKind kind, emscripten::val element);
    ControlEntry(ControlEntry&&) noexcept;
    ~ControlEntry();
    bool visible() const;
};

struct FormWidgets {
    std::string programName;
    emscripten::val window = emscripten::val::undefined();
    std::vector<ControlEntry> controls;  // in creation order
    Announcer announcer;
    // Whether the running handler disabled or hid a control, which may have held the focus.
    bool focusMayBeLost = false;

    // The control of that name and kind, or the failed control call error for property.
    ControlEntry& find(std::string_view name, ControlKind kind, std::string_view property);
    // Any control of that name, or the failed control call error for property.
    ControlEntry& find(std::string_view name, std::string_view property);

    // The index of entry among the controls.
    std::size_t indexOf(const ControlEntry& entry) const {
        return static_cast<std::size_t>(&entry - controls.data());
    }
    // While long work gives the page a turn: what the picture boxes were given drawn.
    void drawPrintouts();
    // After a handler has returned: the picture boxes drawn and their text brought up to
    // date, ...
    void finishPrinting();
    // ... and, when it ran to its end, what it showed announced.
    void announce(bool completed);
};

}  // namespace frame
