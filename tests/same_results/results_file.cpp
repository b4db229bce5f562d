/*
 * Writes a set of results to a text file and reads it back, one record per line, with the first
 * word naming its kind. Floating-point values travel as the hexadecimal digits of their bits, so
 * no decimal conversion can change them. On reading, each line is split at its first blank and its
 * fields are taken by a small cursor class. write and read must agree on the order and the number
 * base of the fields.
 */
#include "results_file.hpp"

#include <charconv>
#include <cinttypes>
#include <cstdio>
#include <fstream>

namespace same_results {

bool write(const Results& results, const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (file == nullptr) return false;
    for (const auto& [bits, text] : results.doubles) {
        std::fprintf(file, "d %016" PRIx64 " %s\n", bits, text.c_str());
    }
    for (const auto& [bits, text] : results.singles) {
        std::fprintf(file, "s %08" PRIx32 " %s\n", bits, text.c_str());
    }
    for (const auto& [text, bits] : results.values) {
        // The length comes before the text because the text may be empty or hold blanks, at which
        // word() would stop. For "5 6" with the value 5 the line is "v 4014000000000000 3 5 6".
        std::fprintf(file, "v %016" PRIx64 " %zu ", bits, text.size());
        std::fwrite(text.data(), 1, text.size(), file);
        std::fputc('\n', file);
    }
    for (const auto& [a, b, x, bits] : results.summations) {
        std::fprintf(file, "sum %016" PRIx64 " %016" PRIx64 " %016" PRIx64 " %016" PRIx64 "\n", a,
                     b, x, bits);
    }
    return std::fclose(file) == 0;
}

namespace {

// Reads the fields of a line from left to right; any field it cannot take fails the line.
class Fields {
public:
    // Keeps pointers into the line without copying it, so the string must outlive this object; a
    // temporary would leave them dangling.
    explicit Fields(const std::string& line) : p_(line.data()), end_(line.data() + line.size()) {}

    template <class Integer>
    Fields& number(Integer& value, int base) {
        skipBlank();
        const auto [next, error] = std::from_chars(p_, end_, value, base);
        // ok_ never turns true again, so calls can be chained and the outcome asked once at the
        // end.
        ok_ = ok_ && error == std::errc{};
        p_ = next;
        return *this;
    }
    Fields& word(std::string& value) {
        skipBlank();
        const char* start = p_;
        while (p_ != end_ && *p_ != ' ') ++p_;
        value.assign(start, p_);
        ok_ = ok_ && !value.empty();
        return *this;
    }
    Fields& bytes(std::string& value, std::size_t length) {
        skipBlank();
        // The length comes from the file, so it is compared with what is left of the line before
        // anything is copied.
        ok_ = ok_ && static_cast<std::size_t>(end_ - p_) >= length;
        if (ok_) value.assign(p_, length), p_ += length;
        return *this;
    }
    // Characters left over after the last field fail the line too.
    bool done() const noexcept { return ok_ && p_ == end_; }

private:
    // Takes exactly one blank. A second one makes number() fail, since from_chars skips no white
    // space.
    void skipBlank() noexcept {
        ok_ = ok_ && p_ != end_ && *p_ == ' ';
        if (ok_) ++p_;
    }

    const char* p_;
    const char* end_;
    bool ok_ = true;
};

bool readLine(const std::string& line, Results& results) {
    const std::string kind = line.substr(0, line.find(' '));
    // The rest keeps its leading blank, which the first field expects. A line without a blank
    // leaves it empty, and that first field fails.
    const std::string rest = line.substr(kind.size());
    Fields in(rest);
    if (kind == "d") {
        TextOfDouble record;
        in.number(record.bits, 16).word(record.text);
        // The record is added before done() is asked, so after a false return the results can end
        // with a refused record.
        results.doubles.push_back(std::move(record));
    } else if (kind == "s") {
        TextOfSingle record;
        in.number(record.bits, 16).word(record.text);
        results.singles.push_back(std::move(record));
    } else if (kind == "v") {
        ValueOfText record;
        std::size_t length = 0;
        in.number(record.bits, 16).number(length, 10).bytes(record.text, length);
        results.values.push_back(std::move(record));
    } else if (kind == "sum") {
        Summation record;
        in.number(record.a, 16).number(record.b, 16).number(record.x, 16).number(record.bits, 16);
        results.summations.push_back(record);
    } else {
        return false;
    }
    return in.done();
}

}  // namespace

// Records are added to what results already holds. Reading stops at the first line that fails, and
// an empty line is one, as its kind matches none.
bool read(const std::string& path, Results& results) {
    std::ifstream file(path);
    if (!file) return false;
    for (std::string line; std::getline(file, line);) {
        if (!readLine(line, results)) return false;
    }
    return true;
}

}  // namespace same_results
