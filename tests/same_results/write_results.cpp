// Writes the desktop build's file of results: the texts of a fixed sample of doubles and
// singles across their whole range with the edge values, the numeric values of texts at the
// edges of the grammar, and the sums of sumatoria's summation table.
//
//   write_results FILE

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "frame/runtime/bit_pattern.hpp"
#include "frame/runtime/number_text.hpp"
#include "frame/runtime/value.hpp"
#include "results_file.hpp"
#include "sumatoria/summation.hpp"
#include "summation_table.hpp"

namespace {

using frame::bitsOf;

// The check expects at least this many doubles and as many singles, so a smaller number here fails
// it. The doubles take the number in two halves, so keep it even.
constexpr int sampleSize = 1'000'000;

// Around each edge its neighbours on both sides, and the same values negated.
template <class Float>
std::vector<Float> edgeValues(std::initializer_list<Float> centres) {
    // Each centre gives 17 values, itself and eight steps each way, and the negation doubles them
    // to 34. Duplicates are kept.
    std::vector<Float> values;
    for (Float centre : centres) {
        Float below = centre;
        Float above = centre;
        values.push_back(centre);
        for (int i = 0; i < 8; ++i) {
            // The steps down head for zero, so they suit centres that are zero or positive. At 0
            // this step stays at 0 and adds eight more zeros, while the one above climbs through
            // the smallest denormals; from the largest finite value the one above reaches infinity
            // and stays there.
            values.push_back(below = std::nextafter(below, Float(0)));
            values.push_back(above = std::nextafter(above, std::numeric_limits<Float>::infinity()));
        }
    }
    // The count is taken before the loop because each push makes the vector longer; a bound of
    // values.size() would never be reached. Negating 0 gives -0, which has a bit pattern of its
    // own.
    const std::size_t count = values.size();
    for (std::size_t i = 0; i < count; ++i) values.push_back(-values[i]);
    return values;
}

std::vector<double> sampleDoubles() {
    std::vector<double> values = edgeValues<double>(
        {0.0, std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::min(),
         std::numeric_limits<double>::max(), 1e-5, 1e15, 0x1p53, 1.0, 0.1, 1e22, 1e23});
    // The powers of ten run past both ends of the normal range: 1e-324 is less than half the
    // smallest denormal and becomes 0, 1e-323 becomes a denormal, and 1e308 is still finite.
    for (int e = -324; e <= 308; ++e)
        values.push_back(std::strtod(("1e" + std::to_string(e)).c_str(), nullptr));
    values.push_back(std::numeric_limits<double>::infinity());
    values.push_back(-std::numeric_limits<double>::infinity());
    values.push_back(std::numeric_limits<double>::quiet_NaN());
    // Half of the sample over every bit pattern, half over the magnitudes the programs
    // mostly show (2^-30 to 2^60), where the plain notation and the integral texts lie.
    std::mt19937_64 random(20261222);
    // These are biased exponent fields, 993 to 1083; 1023 with a zero mantissa is 1.0. The
    // standard leaves this distribution's algorithm to the library, so another library may draw
    // other values. The check is not affected, since it takes the bits from the file and draws
    // nothing itself.
    std::uniform_int_distribution<std::uint64_t> ordinaryExponent(1023 - 30, 1023 + 60);
    // Raw patterns include NaNs and infinities, about one in 2048; the check compares their texts
    // but does not ask them to read back.
    for (int i = 0; i < sampleSize / 2; ++i) values.push_back(frame::doubleOfBits(random()));
    for (int i = 0; i < sampleSize / 2; ++i) {
        // One draw gives the sign and the mantissa, and its own exponent bits are dropped for one
        // drawn next from the same generator. Changing the order or number of draws changes the
        // rest of the sample.
        const std::uint64_t bits = random();
        const std::uint64_t sign = bits & 0x8000'0000'0000'0000u;
        const std::uint64_t mantissa = bits & 0x000f'ffff'ffff'ffffu;
        values.push_back(frame::doubleOfBits(sign | ordinaryExponent(random) << 52 | mantissa));
    }
    return values;
}

std::vector<float> sampleSingles() {
    std::vector<float> values =
        edgeValues<float>({0.0f, std::numeric_limits<float>::denorm_min(),
                           std::numeric_limits<float>::min(), std::numeric_limits<float>::max(),
                           1e-5f, 1e15f, 0x1p24f, 1.0f, 0.1f, frame::singleOfBits(0x15ae43fd)});
    // 1e-45 lies below the smallest single denormal, about 1.4e-45, but above half of it, so it
    // rounds up to it and not to 0.
    for (int e = -45; e <= 38; ++e)
        values.push_back(std::strtof(("1e" + std::to_string(e)).c_str(), nullptr));
    values.push_back(std::numeric_limits<float>::infinity());
    values.push_back(-std::numeric_limits<float>::infinity());
    values.push_back(std::numeric_limits<float>::quiet_NaN());
    std::mt19937 random(20261222);
    // One 32-bit draw fills a whole single, so every pattern can occur; about one in 256 is a NaN
    // or an infinity.
    for (int i = 0; i < sampleSize; ++i) values.push_back(frame::singleOfBits(random()));
    return values;
}

// The grammar's edges: blanks, signs, partial exponents, the range's ends, long digits.
std::vector<std::string> edgeTexts() {
    std::vector<std::string> texts{"",
                                   "   ",
                                   "abc",
                                   "-",
                                   "+",
                                   ".",
                                   "-.",
                                   ".5",
                                   "-.5",
                                   "1.",
                                   "+7",
                                   " \t -3 \t",
                                   "12abc",
                                   "7,5",
                                   "1e",
                                   "1e+",
                                   "1e-",
                                   "1E3",
                                   "1.e2",
                                   ".5E1",
                                   "-0",
                                   "-0.0e5",
                                   "00012",
                                   "1.2.3",
                                   "1e5e6",
                                   "- 5",
                                   "++5",
                                   "+-5",
                                   "1e400",
                                   "-1e400",
                                   "1e-400",
                                   "-1e-400",
                                   "1.7976931348623157e308",
                                   "1.7976931348623159e308",
                                   "4.9406564584124654e-324",
                                   "2.4703282292062328e-324",
                                   "2.4703282292062327e-324",
                                   "2e-324",
                                   "1e-310",
                                   "inf",
                                   "nan",
                                   "Infinito",
                                   "NaN",
                                   "0x10",
                                   "1e0000000002",
                                   "1e99999999999999999999",
                                   "9007199254740993",
                                   "9007199254740993.000000000000000000000000001",
                                   "123456789012345678901234567890",
                                   "0.1",
                                   "0.3",
                                   "1E+15",
                                   "1E-05",
                                   "100.6"};
    // 9007199254740993 is 2^53 + 1, halfway between two doubles. The 1 after 2000 zeros puts the
    // text just above the tie, so a reader that drops late digits would round it the wrong way.
    texts.push_back("9007199254740993." + std::string(2000, '0') + "1");
    // The 1 stands at the 401st decimal, so the exponent of 400 brings the value back to 0.1,
    // though 1e-401 alone is below the double range.
    texts.push_back("0." + std::string(400, '0') + "1e400");
    // The reverse case: the digits alone exceed the largest double, but with the exponent the
    // value is just under 1.
    texts.push_back(std::string(400, '9') + "e-400");
    return texts;
}

same_results::Results results() {
    same_results::Results results;
    for (double value : sampleDoubles())
        results.doubles.push_back({bitsOf(value), frame::textOf(value)});
    // The variable must stay a float: widened to double, the value would have 64 bits and could
    // not go into the single's 32-bit field.
    for (float value : sampleSingles())
        results.singles.push_back({bitsOf(value), frame::textOf(value)});
    for (const std::string& text : edgeTexts()) {
        results.values.push_back({text, bitsOf(frame::numericValue(text))});
    }
    // The inputs go into the record as bits too, so the check sums over exactly the same a, b and
    // x, even for 1.0 / 3, which has no short decimal form.
    for (const auto& [a, b, x] : same_results::summationTable) {
        const double sum = sumatoria::summation(frame::Value(a), frame::Value(b), x);
        results.summations.push_back({bitsOf(a), bitsOf(b), bitsOf(x), bitsOf(sum)});
    }
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_results FILE\n");
        return 2;
    }
    // The whole sample is computed before write is called, so a failure during the computation
    // comes before the file is touched. Exit code 1 means the write failed, 2 a wrong number of
    // arguments.
    if (!same_results::write(results(), argv[1])) {
        // perror reports the current errno, so no call that may change it belongs between the
        // write and this line.
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
