#pragma once
// A small window of the frame's own for its tests: a label at tab position 0 beside a text
// box, two buttons, one of them running what the test chooses (a runtime error, long work),
// and a hidden-by-Load label.

#include <functional>
#include <string>
#include <vector>

#include "frame/forms/description.hpp"
#include "frame/forms/form.hpp"

namespace forms_test {

struct TestWindow : frame::Form {
    int clicks = 0;
    bool windowVisibleAtLoad = true;
    std::vector<std::string> trace;
    std::function<void(TestWindow&)> onFail;  // what Bfalla does when pressed
};

extern const frame::ProjectDescription<TestWindow> withLoad;     // Load hides Loculta
extern const frame::ProjectDescription<TestWindow> withoutLoad;  // the same window, no Load

}  // namespace forms_test
