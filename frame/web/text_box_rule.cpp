#include "frame/web/text_box_rule.hpp"

#include <emscripten.h>

#include <string>

#include "frame/forms/text_box_contents.hpp"

namespace frame {
namespace {

using emscripten::val;

// The rule runs in the page's own script, since it must hold while a handler is suspended in
// long work too, when nothing may call into the compiled code. An edit is looked at before
// the browser makes it, with the text it brings as it came (the browser would change its
// line breaks its own way); what no such look can see (an undo, say) is checked after it and
// undone when it does not fit.
// clang-format off
EM_JS(void, frame_define_text_box_rule, (), {
    Module.frameKeepTextBoxRule = (box, limit, droppedCharacters) => {
        const dropped = new RegExp("[" + droppedCharacters + "]", "gu");
        // A box the page showed before the program ran may already hold what was typed or
        // pasted into it meanwhile: that text is kept as an edit would be, and one that does
        // not fit gives way to the text the box was shown with.
        const given = box.value.replace(dropped, "");
        box.value = given.length > limit ? box.defaultValue : given;
        let before = box.value;
        box.addEventListener("beforeinput", (event) => {
            before = box.value;
            const given = event.dataTransfer ? event.dataTransfer.getData("text/plain") : event.data;
            if (given === null || given === undefined) return;
            const text = given.replace(dropped, "");
            const start = box.selectionStart;
            const end = box.selectionEnd;
            if (box.value.length - (end - start) + text.length > limit) {
                event.preventDefault();
            } else if (text !== given) {
                event.preventDefault();
                box.setRangeText(text, start, end, "end");
                box.dispatchEvent(new Event("input", { bubbles: true }));
            }
        });
        box.addEventListener("input", () => {
            const text = box.value.replace(dropped, "");
            if (text.length > limit) box.value = before;
            else if (text !== box.value) box.value = text;
            before = box.value;
        });
    };
});
// clang-format on

}  // namespace

void keepTextBoxRule(const val& box) {
    static const bool defined = (frame_define_text_box_rule(), true);
    (void)defined;
    val::module_property("frameKeepTextBoxRule")(box, static_cast<int>(textBoxLimit),
                                                 std::string(droppedFromTextBox));
}

}  // namespace frame
