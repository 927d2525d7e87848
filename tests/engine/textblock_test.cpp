/*
 * Wraps short texts by a fitting rule that the test passes in, here at most five bytes to a line.
 */
#include "engine/textblock.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Wrap, BreaksAtLineBreaksBetweenWordsAndOnlyThenInsideThem) {
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"ab cd ef", {"ab cd", "ef"}},        {"a bcdef", {"a", "bcdef"}},
        {"abcdefg h", {"abcde", "fg h"}},     {"a\n\n b ", {"a", "", "b"}},
        {"ab   cde", {"ab", "cde"}},          {"abcd\xC3\xA9", {"abcd", "\xC3\xA9"}},
        {"a\tb\xFF", {"a", "b\xEF\xBF\xBD"}},
    };
    // The rule counts bytes, so "abcdé" is six long, and é moves to the next line with both its
    // bytes.
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(wrap(text, [](std::string_view line) { return line.size() <= 5; }), lines) << text;
    }
    // Even when nothing fits, a line takes one character, so wrapping comes to an end.
    EXPECT_EQ(wrap("ab", [](std::string_view) { return false; }).size(), 2);
}

}  // namespace
}  // namespace engine
