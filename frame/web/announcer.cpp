#include "frame/web/announcer.hpp"

#include <emscripten.h>

#include "frame/web/dom.hpp"

namespace frame {
namespace {

// The region's paragraphs replaced by one a text, in one call into the page rather than one
// call a paragraph and a property. The texts come as lines, which no spoken text holds.
// clang-format off
EM_JS(void, frame_announce, (const char* lines), {
    const region = document.getElementById("frame-announcements");
    region.replaceChildren(...UTF8ToString(lines).split("\n").map((text) => {
        const line = document.createElement("p");
        line.textContent = text;
        return line;
    }));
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
    std::string lines;
    for (const std::string& text : texts) {
        if (!lines.empty()) lines += '\n';
        lines += text;
    }
    frame_announce(lines.c_str());
}

}  // namespace frame
