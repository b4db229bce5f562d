#include "hostile_texts.hpp"

namespace hostile {
namespace {

constexpr qsizetype megabyte = 1 << 20;

QString repeatedTo(const QString& unit, qsizetype length) {
    QString text;
    text.reserve(length + unit.size());
    while (text.size() < length) text += unit;
    return text;
}

std::vector<HostileText> build() {
    const QString nul(QChar(u'\0'));
    return {
        // Cut at the box's limit this is still 0.999... to thousands of places, which the
        // correctly rounded double makes 1.
        {"megabyteOfDigits", "0." + QString(megabyte, u'9'), 1, false},
        {"megabyteMixed", repeatedTo(QString::fromUtf8("12345 abc\t\u00e9 "), megabyte), 12345,
         false},
        {"megabyteOfCombiningMarks", "1" + QString(megabyte, QChar(0x0301)), 1, false},
        // A blank ends each line's number, whether or not the box keeps the line breaks.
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
