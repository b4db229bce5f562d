#include "frame/forms/web/announcer.hpp"

#include "frame/forms/web/dom.hpp"

namespace frame {

void Announcer::attach(emscripten::val parent) {
    region_ = dom::create("div");
    region_.set("id", "frame-announcements");
    region_.set("className", "frame-live");
    region_.call<void>("setAttribute", std::string("aria-live"), std::string("polite"));
    parent.call<void>("appendChild", region_);
}

void Announcer::note(std::string_view text) { pending_.emplace_back(text); }

void Announcer::announce() {
    if (pending_.empty() || region_.isUndefined()) return;
    region_.set("textContent", std::string());
    for (const std::string& text : pending_) {
        emscripten::val line = dom::create("p");
        line.set("textContent", text);
        region_.call<void>("appendChild", line);
    }
    pending_.clear();
}

}  // namespace frame
