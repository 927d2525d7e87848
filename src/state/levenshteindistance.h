#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kelvarre {

/// The edit distance of two texts' ASCII letters and digits; all else is left out. Case counts.
[[nodiscard]] std::size_t getLevenshteinDistance(std::string_view first, std::string_view second);

/// Whether a typed line, lower-cased, is a phrase but for blanks, punctuation and one typing error.
[[nodiscard]] bool stringsEqual(std::string_view typed, std::string_view phrase);

/// Changes A to Z only, whatever the locale.
[[nodiscard]] std::string lowerCase(std::string text);

}  // namespace kelvarre
