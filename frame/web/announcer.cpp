#include "frame/web/announcer.hpp"

#include <emscripten.h>

#include "frame/forms/spoken_text.hpp"
#include "frame/web/dom.hpp"

namespace frame {
namespace {

// The region's content replaced by one new paragraph, in one call into the page. One
// paragraph is one utterance: paragraphs added at once are said in whatever order the browser
// reports them (Chromium's is not the page's). A new paragraph each time makes a press heard
// that says what the last one said, which screen readers would take for the same message.
// clang-format off
EM_JS(void, frame_announce, (const char* text), {
    const line = document.createElement("p");
    line.textContent = UTF8ToString(text);
    document.getElementById("frame-announcements").replaceChildren(line);
});
// clang-format on

}  // namespace

void Announcer::attach(emscripten::val parent) {
    region_ = dom::create("div");
    region_.set("id", "frame-announcements");
    region_.set("className", "frame-live");
    dom::setAttribute(region_, "aria-live", "polite");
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
