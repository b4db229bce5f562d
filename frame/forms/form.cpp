#include "frame/forms/form.hpp"

#include "frame/qt/form_widgets.hpp"

namespace frame {

// Here rather than in the header: FormWidgets is complete only where Qt is seen.
Form::Form() : widgets_(std::make_unique<FormWidgets>()) {}
Form::~Form() = default;

}  // namespace frame
