/*
 * Checks how text that may not be valid UTF-8 is made printable and stepped through. Both tests
 * rest on one rule: a byte that belongs to no valid character counts as a character of its own,
 * read as U+FFFD.
 */
#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

using namespace std::string_literals;

TEST(Utf8, PrintableKeepsValidTextAndReplacesTheRest) {
    // Each control character becomes one space, even U+0085 with its two bytes. The `s` suffix
    // keeps the text from ending at its \0.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a é € 𝄞", "a é € 𝄞"},
        {"a\0b\n\t\x7F\u0085"s, "a b    "},
        {"\x80z", "\uFFFDz"},                              // a stray continuation
        {"\xE2\x82", "\uFFFD\uFFFD"},                      // cut short by the end
        {"\xE2z€", "\uFFFDz€"},                            // cut short by a letter
        {"\xC0\xAF", "\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond Unicode
        {"\xFF", "\uFFFD"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(printable(text), expected);
}

TEST(Utf8, AllStepsAgreeOnWhereCharactersStart) {
    // The order matters: the stray \x80 must not join the é before it, nor \x82 the \xE2.
    const std::vector<std::pair<std::string, char32_t>> characters{
        {"a", U'a'}, {"é", U'é'}, {"\x80", U'\uFFFD'}, {"𝄞", U'𝄞'}, {"\xE2", U'\uFFFD'}, {"\x82", U'\uFFFD'}};
    std::string text;
    for (const auto& character : characters) text += character.first;

    std::size_t start = 0;
    for (const auto& [bytes, codePoint] : characters) {
        const std::size_t end = start + bytes.size();
        EXPECT_EQ(codePointAt(text, start), codePoint);
        EXPECT_EQ(nextCharacter(text, start), end);
        EXPECT_EQ(previousCharacter(text, end), start);
        EXPECT_EQ(characterStart(text, end - 1), start);
        start = end;
    }
    // At either end the steps stay put, and a place beyond the end counts as the end.
    EXPECT_EQ(previousCharacter(text, 0), 0);
    EXPECT_EQ(nextCharacter(text, text.size()), text.size());
    EXPECT_EQ(characterStart(text, text.size() + 5), text.size());
}

}  // namespace
}  // namespace engine
