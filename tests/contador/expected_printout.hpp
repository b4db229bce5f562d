#pragma once
// One press's printout of contador, built from the numbers rather than copied from a run.

#include <QString>
#include <QStringList>

namespace contador_test {

inline constexpr int printedLines = 22;  // 20 lines of 20 values, 2000 alone, the sum

// A non-negative number as printed: a blank in the place of the sign, the digits, a blank.
inline QString printed(int value) { return QStringLiteral(" %1 ").arg(value); }

// Line k holds 100 k, 100 k + 5, ..., 100 k + 95; then 2000 alone and the sum.
inline QStringList expectedPrintout() {
    QStringList lines;
    for (int line = 0; line < 20; ++line) {
        QString text;
        for (int value = 100 * line; value < 100 * (line + 1); value += 5) text += printed(value);
        lines << text;
    }
    lines << printed(2000);
    const int sum = 5 * (400 * 401 / 2);  // 5 * (0 + 1 + ... + 400)
    lines << QStringLiteral("suma = ") + printed(sum);
    return lines;
}

// What the picture box holds after that many presses: each printout ends its last line.
inline QString printedText(int presses) {
    return expectedPrintout().join(QLatin1Char('\n')).append(QLatin1Char('\n')).repeated(presses);
}

}  // namespace contador_test
