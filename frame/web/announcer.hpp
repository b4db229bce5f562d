#pragma once
// The page's polite live region. While a handler runs, every text or caption it sets on a text
// box or label is noted in order, and each picture box it prints into, once, where it first
// prints. Once the handler has returned, the region says, one paragraph each and as spoken
// (blanks collapsed), the noted texts of the controls still shown and, for a picture box, the
// last line of its printout. A press that an error stopped says nothing: the message does.

#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace frame {

class Announcer {
public:
    // What the region says of a noted control once the handler has returned: its text, or
    // nothing when it is no longer shown.
    struct Noted {
        std::size_t control;  // index among the form's controls
        std::string text;
        bool printout;  // a picture box, whose last line is said
    };

    // Makes the region, hidden from sight but not from screen readers, inside parent.
    void attach(emscripten::val parent);
    void noteText(std::size_t control, std::string_view text);
    void notePrinting(std::size_t control);
    // The noted controls, and forgets them.
    std::vector<Noted> take();
    // Replaces the region's notice with these texts read as one, when there are any.
    void announce(const std::vector<std::string>& texts);

private:
    emscripten::val region_ = emscripten::val::undefined();
    std::vector<Noted> noted_;
};

}  // namespace frame
