#include "support/player.h"

namespace kelvarre {
namespace {

TEST(GameOver, EachLastSlideResetsTheGameAndRunsThroughTheCreditsToTheMenu) {
    const struct {
        int slide;
        engine::Milliseconds delay;
        int ending;
    } cases[] = {{5, 10s, 1},   {222, 20s, 2}, {230, 20s, 3}, {236, 15s, 4},
                 {237, 15s, 4}, {243, 20s, 5}, {254, 15s, 6}, {256, 20s, 6}};
    for (const auto& [slide, delay, ending] : cases) {
        SCOPED_TRACE(slide);
        Player player(gameAt(slide, {Flag::haveCar}, 5));
        const std::pair<std::string, engine::Milliseconds> course[] = {
            {"src.gamestage", delay},
            {screenName::ending(ending), ending == 1 ? 15s : 20s},
            {"src.credits", 10s},
            {"src.credits2", 5s},
            {"src.menu", 1s}};
        for (const auto& [screen, time] : course) {
            player.wait(time - 100ms);
            EXPECT_EQ(player.screen(), screen);
            player.wait(100ms);
        }

        GameTable reset;
        if (ending != 1) reset.flags[Flag::notTheFirstPlayThrough] = true;
        EXPECT_EQ(player.saved(), reset);
        EXPECT_THAT(player.console("started playing song_maintheme"), testing::SizeIs(1));
    }
}

}  // namespace
}  // namespace kelvarre
