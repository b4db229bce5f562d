#pragma once
// The page's polite live region. While a handler runs, every text or caption it sets on a
// visible text box or label is noted in order, and for each picture box the last line it
// printed; once the handler returns, the region announces them, one paragraph each.

#include <emscripten/val.h>

#include <string>
#include <string_view>
#include <vector>

namespace frame {

class Announcer {
public:
    // Makes the region, hidden from sight but not from screen readers, inside parent.
    void attach(emscripten::val parent);
    void note(std::string_view text);
    // Replaces the region's content with what was noted, if anything, and forgets it.
    void announce();

private:
    emscripten::val region_ = emscripten::val::undefined();
    std::vector<std::string> pending_;
};

}  // namespace frame
