#pragma once
// The base of every program's window type. A program derives its Form1 from it and adds its
// form-level variables as members; handlers reach the controls by name through it.

#include <memory>
#include <string_view>

#include "frame/forms/controls.hpp"

namespace frame {

struct FormWidgets;

class Form {
public:
    Form();
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    TextBox textBox(std::string_view name) { return {*this, name}; }
    Label label(std::string_view name) { return {*this, name}; }
    CommandButton commandButton(std::string_view name) { return {*this, name}; }
    PictureBox pictureBox(std::string_view name) { return {*this, name}; }

    // The widgets behind the window; only the frame and its tests look inside.
    FormWidgets& widgets() { return *widgets_; }

private:
    std::unique_ptr<FormWidgets> widgets_;
};

}  // namespace frame
