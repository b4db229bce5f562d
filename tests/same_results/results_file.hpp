#pragma once
// The file of results that the desktop build writes and the WebAssembly build checks, one
// record a line:
//
//   d <bits> <text>           a double's bit pattern (16 hex digits) and its text
//   s <bits> <text>           a single's bit pattern (8 hex digits) and its text
//   v <bits> <length> <text>  a text (of that many bytes, blanks included) and the bits of its
//                             numeric value
//   sum <a> <b> <x> <bits>    sumatoria's summation over a..b for x (given as double bits)

#include <cstdint>
#include <string>
#include <vector>

namespace same_results {

struct TextOfDouble {
    std::uint64_t bits;
    std::string text;
};

struct TextOfSingle {
    std::uint32_t bits;
    std::string text;
};

struct ValueOfText {
    std::string text;
    std::uint64_t bits;
};

struct Summation {
    std::uint64_t a, b, x;  // bit patterns of the doubles
    std::uint64_t bits;
};

struct Results {
    std::vector<TextOfDouble> doubles;
    std::vector<TextOfSingle> singles;
    std::vector<ValueOfText> values;
    std::vector<Summation> summations;
};

// Writes and reads the file; reading stops with false at the first line it cannot take.
bool write(const Results& results, const std::string& path);
bool read(const std::string& path, Results& results);

}  // namespace same_results
