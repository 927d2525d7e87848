/*
 * Plays the last slides of the story out to the menu by waiting alone, and checks which screens
 * come up, for how long, and what is left in the saved game.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

TEST(GameOver, EachLastSlideResetsTheGameAndRunsThroughTheCreditsToTheMenu) {
    const struct {
        engine::Milliseconds delay;
        int slide;
        int ending;
    } cases[] = {{10s, 5, 1},   {20s, 222, 2}, {20s, 230, 3}, {15s, 236, 4},
                 {15s, 237, 4}, {20s, 243, 5}, {15s, 254, 6}, {20s, 256, 6}};
    for (const auto& [delay, slide, ending] : cases) {
        SCOPED_TRACE(slide);
        Player player(gameAt(slide, {Flag::haveCar}, 5));
        const std::pair<std::string, engine::Milliseconds> course[] = {
            {"src.gamestage", delay},
            {screenName::ending(ending), ending == 1 ? 15s : 20s},
            {"src.credits", 10s},
            {"src.credits2", 5s},
            {"src.menu", 1s}};
        // Each screen is looked at 100 ms before its time is up, then the rest is waited out, so
        // the next step counts from the very moment of the change. One wrong delay therefore also
        // fails the steps after it.
        for (const auto& [screen, time] : course) {
            player.wait(time - 100ms);
            EXPECT_EQ(player.screen(), screen);
            player.wait(100ms);
        }

        GameTable reset;
        // The car and the 5 dollars must be gone after each ending. The mark of a finished story
        // is left by endings 2 to 6, but not by ending 1.
        if (ending != 1) reset.flags[Flag::notTheFirstPlayThrough] = true;
        EXPECT_EQ(player.saved(), reset);
        EXPECT_THAT(player.console("started playing song_maintheme"), testing::SizeIs(1));
    }
}

}  // namespace
}  // namespace kelvarre
