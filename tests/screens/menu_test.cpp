/*
 * Types commands at the title menu, with and without a saved game, and checks which ones it lists
 * and obeys and what a new game keeps of the old one.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using testing::ElementsAre;

TEST(Menu, TakesOnlyTheCommandsThatItLists) {
    Player player;
    player.type("continue");
    player.type("start a new game");
    EXPECT_THAT(player.textOnScreen(), ElementsAre("play", "credits", "type:", "type here"));

    // "Pay" has to pass for "play": otherwise the final "play" would start the game and leave the
    // menu. Once a game is saved, "play" is no longer listed and does nothing.
    for (const char* line : {"Pay", "yes", "quit", "play"}) player.type(line);
    player.wait(1s);
    EXPECT_THAT(player.textOnScreen(),
                ElementsAre("continue", "start a new game", "credits", "type:", "type here"));
}

TEST(Menu, ANewGameKeepsOnlyTheMarkOfHavingFinishedAndDrawsANewCode) {
    Player player(gameAt(46, {Flag::notTheFirstPlayThrough, Flag::haveCar}, 5));
    player.type("quit");
    player.type("start a new game");

    GameTable expected = gameAt(1, {Flag::notTheFirstPlayThrough});
    using testing::AllOf;
    EXPECT_THAT(player.saved().safeCode,
                AllOf(testing::SizeIs(4), testing::Each(AllOf(testing::Ge('1'), testing::Le('9')))));
    // The exchange compares the old code with the new one and also puts the new one into the
    // expected table, so that the whole tables can be compared next.
    EXPECT_NE(std::exchange(expected.safeCode, player.saved().safeCode), player.saved().safeCode);
    EXPECT_EQ(player.saved(), expected);
}

}  // namespace
}  // namespace kelvarre
