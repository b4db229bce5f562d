#include "frame/web/announcer.hpp"

#include <emscripten.h>

#include "frame/forms/spoken_text.hpp"
#include "frame/web/dom.hpp"

namespace frame {
namespace {

// Screen readers take a text inserted into the region for the same message as the last one
// when the two are equal and nothing else of the region was reported between them, so a press
// that shows what the one before showed would be heard once only. Chromium reports a new
// paragraph's text before or after the paragraph itself, by turns, and Orca reads only the
// text there; so each notice fills a blank line (a break, which says nothing) that was added
// to the region with the last notice and reported after its text, and the next blank line is
// added after this notice's. Firefox reports that blank line before the last notice's text
// as often as after it, but Orca reads a new paragraph there as it is added, which is never
// taken for the last one: each notice is a new paragraph. Either way the notice is one
// paragraph, one utterance: paragraphs added at once are said in whatever order the browser
// reports them.
// clang-format off
EM_JS(void, frame_blank_lines, (), {
    Module.frameNoticeAsNewParagraph = navigator.userAgent.includes("Gecko/");
    Module.frameBlankLine = () => {
        const line = document.createElement("p");
        line.append(document.createElement("br"));
        return line;
    };
});

EM_JS(void, frame_announce, (const char* text), {
    const region = document.getElementById("frame-announcements");
    if (Module.frameNoticeAsNewParagraph) {
        const notice = document.createElement("p");
        notice.textContent = UTF8ToString(text);
        region.replaceChildren(notice);
        return;
    }
    let line = region.lastElementChild;
    if (!line || line.textContent !== "") line = region.appendChild(Module.frameBlankLine());
    line.textContent = UTF8ToString(text);
    while (line.previousSibling) line.previousSibling.remove();
    region.append(Module.frameBlankLine());
});
// clang-format on

}  // namespace

void Announcer::attach(emscripten::val parent) {
    region_ = dom::create("div");
    region_.set("id", "frame-announcements");
    region_.set("className", "frame-live");
    dom::setAttribute(region_, "aria-live", "polite");
    frame_blank_lines();
    region_.call<void>("appendChild", emscripten::val::module_property("frameBlankLine")());
    parent.call<void>("appendChild", region_);
}

void Announcer::noteText(std::size_t control, std::string_view text) {
    noted_.push_back({control, std::string(text), false});
}

void Announcer::notePrinting(std::size_t control) {
    for (const Noted& noted : noted_)
        if (noted.printout && noted.control == control) return;
    noted_.push_back({control, std::string(), true});
}

std::vector<Announcer::Noted> Announcer::take() {
    std::vector<Noted> noted;
    noted.swap(noted_);
    return noted;
}

void Announcer::announce(const std::vector<std::string>& texts) {
    if (texts.empty() || region_.isUndefined()) return;
    frame_announce(joinedForSpeech(texts).c_str());
}

}  // namespace frame
