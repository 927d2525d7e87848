/*
 * Splits arbitrary bytes into characters. The public functions rely on sequenceAt() to tell
 * whether a well-formed sequence starts at an offset; where none does, they treat a single byte as
 * a character. So steps forwards and backwards meet the same boundaries, and printable() gives one
 * character for each step.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr std::size_t longestSequence = 4;

struct Sequence {
    char32_t codePoint;
    std::size_t length;
};

/// Rules out overlong forms, surrogates and what lies beyond Unicode.
bool isWellFormed(Sequence sequence) {
    // Indexed by the sequence's length: C0 AF decodes to 0x2F in two bytes, which is below 0x80
    // and so refused.
    constexpr std::array<char32_t, longestSequence + 1> lowestOfLength{0, 0, 0x80, 0x800, 0x10000};
    const auto [codePoint, length] = sequence;
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= lowestOfLength[length] && codePoint <= 0x10FFFF && !isSurrogate;
}

std::optional<Sequence> sequenceAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(text[index]);
    // The number of leading ones is the length; a single one marks a continuation byte, which
    // starts nothing.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return Sequence{lead, 1};
    if (length == 1 || length > longestSequence || length > text.size() - index) return std::nullopt;

    // For C3 A9 the mask is 0x1F, which leaves 3; the second byte adds 0x29, and (3 << 6) | 0x29
    // is 0xE9.
    Sequence sequence{lead & (0x7FU >> length), length};
    for (const char byte : text.substr(index + 1, length - 1)) {
        if ((byte & 0xC0) != 0x80) return std::nullopt;
        sequence.codePoint = (sequence.codePoint << 6) | (byte & 0x3F);
    }
    return isWellFormed(sequence) ? std::optional(sequence) : std::nullopt;
}

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

}  // namespace

std::string printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t index = 0; index < text.size(); index = nextCharacter(text, index)) {
        const auto sequence = sequenceAt(text, index);
        if (!sequence) {
            result += "\xEF\xBF\xBD";
        } else if (isControl(sequence->codePoint)) {
            result += ' ';
        } else {
            result += text.substr(index, sequence->length);
        }
    }
    return result;
}

std::size_t characterStart(std::string_view text, std::size_t index) {
    if (index >= text.size()) return text.size();
    // Looks up to three bytes back for a sequence long enough to reach over `index`; a stray
    // continuation byte finds none and stands for itself.
    for (std::size_t back = 1; back < longestSequence && back <= index; ++back) {
        const auto sequence = sequenceAt(text, index - back);
        if (sequence && sequence->length > back) return index - back;
    }
    return index;
}

std::size_t previousCharacter(std::string_view text, std::size_t index) {
    return index == 0 ? 0 : characterStart(text, index - 1);
}

std::size_t nextCharacter(std::string_view text, std::size_t index) {
    const auto sequence = sequenceAt(text, index);
    // Moves on by at least one byte until the end, without which the loop in printable() would not
    // finish.
    return std::min(index + (sequence ? sequence->length : 1), text.size());
}

char32_t codePointAt(std::string_view text, std::size_t index) {
    const auto sequence = sequenceAt(text, index);
    return sequence ? sequence->codePoint : U'\uFFFD';
}

}  // namespace engine
