/*
 * Measures how many single-byte edits part two texts, after dropping every byte that is no ASCII
 * letter or digit. `stringsEqual` builds on that and allows one edit. Capitals differ from small
 * letters, so a typed line must go through `lowerCase` first.
 */
#include "state/levenshteindistance.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace kelvarre {
namespace {

bool isCapital(char byte) {
    return byte >= 'A' && byte <= 'Z';
}

bool counts(char byte) {
    return isCapital(byte) || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9');
}

/// The first `limit` bytes that count.
std::string stripped(std::string_view text, std::size_t limit = std::string::npos) {
    std::string kept;
    for (const char byte : text) {
        if (kept.size() == limit) break;
        if (counts(byte)) kept += byte;
    }
    return kept;
}

}  // namespace

std::size_t getLevenshteinDistance(std::string_view first, std::string_view second) {
    const std::string columns = stripped(second);
    std::vector<std::size_t> row(columns.size() + 1);
    // Turning an empty text into the first n bytes takes n insertions, so the row starts as 0, 1,
    // 2 and so on.
    std::iota(row.begin(), row.end(), 0);
    for (const char byte : stripped(first)) {
        std::size_t diagonal = row[0]++;
        for (std::size_t column = 1; column < row.size(); ++column) {
            const std::size_t replaced = diagonal + (byte == columns[column - 1] ? 0 : 1);
            // One row serves for the whole table. The old value of a cell is saved before it is
            // overwritten, because the next column needs it as its diagonal.
            diagonal = std::exchange(row[column], std::min({row[column] + 1, row[column - 1] + 1, replaced}));
        }
    }
    return row.back();
}

bool stringsEqual(std::string_view typed, std::string_view phrase) {
    // Two letters too many rule a line out, so the rest of a huge one need not be read.
    return getLevenshteinDistance(stripped(typed, phrase.size() + 2), phrase) <= 1;
}

std::string lowerCase(std::string text) {
    for (char& byte : text) {
        if (isCapital(byte)) byte = static_cast<char>(byte - 'A' + 'a');
    }
    return text;
}

}  // namespace kelvarre
