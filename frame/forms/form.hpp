#pragma once
// The base of every program's window type. A program derives its Form1 from it and adds its
// form-level variables as members; handlers reach the controls by name through it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/forms/bound_event.hpp"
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

    // The window's program and its bound events, kept for as long as the window lives (the
    // front end's bound clicks refer to them); set once, by openForm.
    void opened(std::string_view program, std::vector<BoundEvent> events) {
        program_ = program;
        events_ = std::move(events);
    }
    std::string_view programName() const { return program_; }
    const std::vector<BoundEvent>& boundEvents() const { return events_; }

private:
    std::unique_ptr<FormWidgets> widgets_;
    std::string program_;
    std::vector<BoundEvent> events_;
};

}  // namespace frame
