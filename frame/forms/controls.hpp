#pragma once
// Handles through which handlers reach the window's controls by name. A handle is cheap and
// looks its control up at every property call, so a call on a name the window does not have,
// or on a control of another kind, raises the failed control call error naming the control
// and the property.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "frame/runtime/print_list.hpp"
#include "frame/runtime/value.hpp"

namespace frame {

class Form;

class ControlHandle {
public:
    ControlHandle(Form& form, std::string_view name) : form_(&form), name_(name) {}
    std::string_view name() const { return name_; }
    void setEnabled(bool enabled) const;
    void setVisible(bool visible) const;

protected:
    Form* form_;
    std::string_view name_;
};

class TextBox : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    std::string text() const;
    void setText(std::string_view text) const;
};

class Label : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    void setCaption(std::string_view caption) const;
};

class CommandButton : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    void setCaption(std::string_view caption) const;
};

class PictureBox : public ControlHandle {
public:
    using ControlHandle::ControlHandle;
    // Executes a stored print list with one value per item (see frame/runtime/print_list.hpp).
    void print(std::span<const std::uint16_t> stored,
               std::initializer_list<PrintArgument> values) const;
};

}  // namespace frame
