#pragma once
// The widgets behind a Form: the top-level window and its controls by name. Private to the
// frame and its tests; programs never see Qt.

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/forms/description.hpp"
#include "frame/qt/accessibility/announcer.hpp"

namespace frame {

struct ControlEntry {
    std::string_view name;
    ControlKind kind;
    QPointer<QWidget> widget;
};

struct FormWidgets {
    std::string programName;
    std::unique_ptr<QWidget> window;
    std::vector<ControlEntry> controls;  // in creation order
    Announcer announcer;                 // what each handler showed, for screen readers

    // The control of that name and kind, or the failed control call error for property.
    QWidget& find(std::string_view name, ControlKind kind, std::string_view property) const;
    // Any control of that name, or the failed control call error for property.
    QWidget& find(std::string_view name, std::string_view property) const;

    template <class W>
    W& find(std::string_view name, ControlKind kind, std::string_view property) const {
        return static_cast<W&>(find(name, kind, property));
    }
};

}  // namespace frame
