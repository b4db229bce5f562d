/*
 * Gathers what is noted about controls, in order, and shows texts as paragraphs in a polite live
 * region. The two ends are separate: take() hands over the noted entries and empties the list,
 * while announce() shows the texts it is given, and nothing before attach().
 */
#include "frame/web/announcer.hpp"

#include "frame/web/dom.hpp"

namespace frame {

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
    // One printout entry per control is enough: three prints to control 2 leave a single entry, at
    // the place of the first.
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
    region_.set("textContent", std::string());
    for (const std::string& text : texts) {
        emscripten::val line = dom::create("p");
        line.set("textContent", text);
        region_.call<void>("appendChild", line);
    }
}

}  // namespace frame
