/*
 * Builds one fixed table of awkward texts, each with the number it should read as, and crosses it
 * with the boxes the caller names. The table is made once and shared, while every case holds its
 * own copy of an entry. The case's entry kind then decides both its name and whether the driver
 * pastes or types.
 */
#include "hostile_texts.hpp"

#include "frame/forms/text_box_contents.hpp"

namespace hostile {
namespace {

// As much as a box holds; a longer text is refused whole (tests/forms holds that).
constexpr qsizetype fullBox = frame::textBoxLimit;

// Appends whole units until the length is reached, then cuts to exactly that many UTF-16 units, so
// the last repeat may be partial. The unit must not be empty, or the loop would never end. An
// emoji of two UTF-16 units repeated to 10000 gives 5000 whole ones.
QString repeatedTo(const QString& unit, qsizetype length) {
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length) text += unit;
    return text.left(length);
}

std::vector<HostileText> build() {
    // Made from a QChar because a NUL inside a plain literal would end the text there.
    const QString nul(QChar(u'\0'));
    return {
        // 0.999... to thousands of places, which the correctly rounded double makes 1.
        {"fullBoxOfDigits", "0." + QString(fullBox - 2, u'9'), 1, false},
        {"fullBoxMixed", repeatedTo(QString::fromUtf8("12345 abc\t\u00e9 "), fullBox), 12345,
         false},
        {"fullBoxOfCombiningMarks", "1" + QString(fullBox - 1, QChar(0x0301)), 1, false},
        // A blank ends each line's number; the box takes the line breaks out.
        {"tenThousandLines", repeatedTo("7 \n", 3 * 10000), 7, false},
        {"controlCharacters", "\t 42\x01\x02\x1b[0m\x7f\b\f\v\r" + nul + " 9", 42, false},
        {"controlCharactersTyped", "42\x01\x02\x1b\x7f", 42, true},
        {"rightToLeftMarks", QString::fromUtf8("-3\u200f\u202e\u200e\u202c\u2067"), -3, true},
        {"rightToLeftDigits", QString::fromUtf8("\u202e\u200f\u0663\u0664\u0665\u202c"), 0, true},
        {"emoji", QString::fromUtf8("8😀👩‍👩‍👧‍👦🇪🇸🏳️‍🌈"), 8,
         true},
        {"emojiOnly", repeatedTo(QString::fromUtf8("😀"), 10000), 0, false},
        {"loneSurrogates", "5" + QString(QChar(0xD800)) + "x" + QString(QChar(0xDFFF)), 5, false},
    };
}

}  // namespace

const std::vector<HostileText>& hostileTexts() {
    static const std::vector<HostileText> texts = build();
    return texts;
}

std::vector<HostileCase> hostileCases(const std::vector<std::string>& boxes) {
    std::vector<HostileCase> cases;
    for (const HostileText& text : hostileTexts()) {
        for (const std::string& box : boxes) {
            cases.push_back({text, box, Entry::Paste});
            // With 11 texts, 4 of them typeable, each box gets 15 cases.
            if (text.typeable) cases.push_back({text, box, Entry::Type});
        }
    }
    return cases;
}

std::string caseName(const HostileCase& hostileCase) {
    return hostileCase.text.name + "_" +
           (hostileCase.entry == Entry::Paste ? "pastedInto" : "typedInto") + "_" + hostileCase.box;
}

void enter(const frame::testing::FormDriverBase& driver, const HostileCase& hostileCase) {
    if (hostileCase.entry == Entry::Paste) {
        driver.paste(hostileCase.box, hostileCase.text.text);
    } else {
        driver.typeCharacters(hostileCase.box, hostileCase.text.text);
    }
}

}  // namespace hostile
