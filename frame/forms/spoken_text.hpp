#pragma once
// How the texts a handler showed are read to a screen reader in one notice, the same on every
// front end: each as shown, one after the other as sentences.

#include <span>
#include <string>

namespace frame {

// A full stop and a blank between two texts, or only the blank where the first ends in a
// stop, a colon or a semicolon already ("Suma = 150. Promedio = 30. Valor 6:").
inline std::string joinedForSpeech(std::span<const std::string> texts) {
    std::string joined;
    for (const std::string& text : texts) {
        if (!joined.empty()) {
            const char last = joined.back();
            if (last != '.' && last != ':' && last != ';') joined += '.';
            joined += ' ';
        }
        joined += text;
    }
    return joined;
}

}  // namespace frame
