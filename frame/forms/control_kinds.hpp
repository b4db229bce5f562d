#pragma once
// What each kind of control may do, one row a kind. Validation, the layout rules and both
// front ends' builders read the rows, so that what a kind can do is written in one place.
// A kind without a row does not compile: the row is chosen by a switch over every kind, in
// which a kind left out is an error here, not a warning.

#include <string_view>

#include "frame/forms/description.hpp"

namespace frame {

struct ControlKindRow {
    std::string_view name;  // as messages name the kind; empty for a value of no kind
    bool takesFocus;        // in the tab chain: Tab and a click reach it
    bool hasCaption;        // a caption is stored and shown
    bool namesABox;         // names the box standing just right of it (the box's buddy)
    bool namedByALabel;     // named by the label standing just left of it
    bool clicks;            // has the Click event
    bool keepsAPicture;     // AutoRedraw and AutoSize apply
};

#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"
constexpr ControlKindRow controlKindRow(ControlKind kind) {
    using K = ControlKind;
    // clang-format off
    switch (kind) {
    //                            name             focus  caption names  named  clicks picture
    case K::CommandButton: return {"CommandButton", true,  true,   false, false, true,  false};
    case K::TextBox:       return {"TextBox",       true,  false,  false, true,  false, false};
    case K::Label:         return {"Label",         false, true,   true,  false, false, false};
    case K::PictureBox:    return {"PictureBox",    true,  false,  false, false, false, true};
    }
    // clang-format on
    return {};  // a value cast from outside the enumeration
}
#pragma GCC diagnostic pop

}  // namespace frame
