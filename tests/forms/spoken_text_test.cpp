// The texts of a press read as one notice, on both front ends: as sentences, no stop added
// after one that ends a sentence or a prompt already.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/forms/spoken_text.hpp"

namespace {

TEST(SpokenText, TheTextsOfAPressAreReadAsSentences) {
    const struct {
        std::vector<std::string> texts;
        std::string spoken;
    } cases[] = {
        {{}, ""},
        {{"14"}, "14"},
        {{"Suma = 150", "Promedio = 30", "Mayores que 100 = 0", "Valor 6:"},
         "Suma = 150. Promedio = 30. Mayores que 100 = 0. Valor 6:"},
        {{"Valor 6:", "Suma = 5"}, "Valor 6: Suma = 5"},
        {{"Fin.", "a;", "b"}, "Fin. a; b"},
    };
    for (const auto& [texts, spoken] : cases) EXPECT_EQ(frame::joinedForSpeech(texts), spoken);
}

}  // namespace
