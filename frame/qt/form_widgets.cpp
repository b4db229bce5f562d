/*
 * Scans the entries in order, so the first match wins; an entry whose widget is null is passed
 * over, and a failed search ends in raiseControlCall.
 */
#include "frame/qt/form_widgets.hpp"

#include "frame/runtime/errors.hpp"

namespace frame {

QWidget& FormWidgets::find(std::string_view name, ControlKind kind,
                           std::string_view property) const {
    for (const ControlEntry& entry : controls) {
        if (entry.name == name && entry.kind == kind && entry.widget) return *entry.widget;
    }
    raiseControlCall(name, property);
}

// With no kind given, a control of whatever kind matches.
QWidget& FormWidgets::find(std::string_view name, std::string_view property) const {
    for (const ControlEntry& entry : controls) {
        if (entry.name == name && entry.widget) return *entry.widget;
    }
    raiseControlCall(name, property);
}

}  // namespace frame
