#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// These take any bytes. A byte that belongs to no valid UTF-8 sequence is a character of its own.

/// Valid UTF-8 with as many characters: invalid bytes become U+FFFD, and control characters blanks.
[[nodiscard]] std::string printable(std::string_view text);

/// The start of the character that holds the byte at `index`; the text's size if there is no such byte.
[[nodiscard]] std::size_t characterStart(std::string_view text, std::size_t index);

/// The start of the character before the one that starts at `index`, or 0.
[[nodiscard]] std::size_t previousCharacter(std::string_view text, std::size_t index);

/// The start of the character after the one that starts at `index`, or the text's size.
[[nodiscard]] std::size_t nextCharacter(std::string_view text, std::size_t index);

/// The character that starts at `index`; U+FFFD if no valid one does.
[[nodiscard]] char32_t codePointAt(std::string_view text, std::size_t index);

}  // namespace engine
