#pragma once
// Texts no one should type but anyone can paste: a full box at once, ten thousand lines,
// control characters, right-to-left marks, emoji, lone surrogates. Each is built so that its
// numeric value does not depend on what the text box keeps of it (the box takes line breaks
// out, and the platform may drop characters it cannot type): the value comes from a plain
// prefix that survives, or the text holds no ASCII digit at all.

#include <QString>
#include <ostream>
#include <string>
#include <vector>

#include "form_driver.hpp"

namespace hostile {

enum class Entry { Paste, Type };

struct HostileText {
    std::string name;
    QString text;
    double value;   // its numeric value, as far as the box keeps it
    bool typeable;  // also typed key by key: short, and without keys that move the focus
};

const std::vector<HostileText>& hostileTexts();

// One hostile entry into one box: the parameter of the tests.
struct HostileCase {
    HostileText text;
    std::string box;
    Entry entry;
};

// Every text pasted into every box, and the typeable ones typed into every box too.
std::vector<HostileCase> hostileCases(const std::vector<std::string>& boxes);

std::string caseName(const HostileCase& hostileCase);

// Pastes or types the case's text into its box.
void enter(const frame::testing::FormDriverBase& driver, const HostileCase& hostileCase);

inline void PrintTo(const HostileCase& hostileCase, std::ostream* out) {
    *out << caseName(hostileCase);
}

}  // namespace hostile
