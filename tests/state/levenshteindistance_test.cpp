/*
 * Runs a table of typed lines and phrases through both functions: the distance must match exactly,
 * and stringsEqual must accept the pair, either way round, just when that distance is at most 1.
 */
#include "state/levenshteindistance.h"

#include <gtest/gtest.h>

namespace kelvarre {
namespace {

TEST(Matcher, ForgivesOneEditAndAllButLettersAndDigits) {
    // Swapped neighbours cost two edits, so "qiut" is not taken for "quit", and capitals differ
    // from small letters.
    const struct {
        std::string typed;
        std::string phrase;
        std::size_t distance;
    } cases[] = {
        {"go-back!", "go back", 0},
        {"g\xC3\xA9o", "go", 0},
        {"?", " ", 0},
        {"no", "go", 1},
        {"quiet", "quit", 1},
        {"hit", "hint", 1},
        {"qiut", "quit", 2},
        {"Go Back", "go back", 2},
        {"...", "go", 2},
        {"gone", "go", 2},
        {"pay 12", "pay 1", 1},
        {std::string(1000, 'a'), "aa", 998},
    };
    for (const auto& [typed, phrase, distance] : cases) {
        EXPECT_EQ(getLevenshteinDistance(typed, phrase), distance) << typed;
        EXPECT_EQ(stringsEqual(typed, phrase), distance <= 1) << typed;
        EXPECT_EQ(stringsEqual(phrase, typed), distance <= 1) << typed;
    }
}

}  // namespace
}  // namespace kelvarre
