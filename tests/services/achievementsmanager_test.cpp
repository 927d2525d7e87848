/*
 * Checks what reaches the games service of each platform when an achievement is earned, and how
 * the menu's login and logout behave. The fake service records the requests, the banner and how
 * often the achievements were shown.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using testing::Contains;
using testing::ElementsAre;
using Banner = engine::GamesService::Banner;

TEST(Achievements, EachPlatformGetsWhatItsServiceTakes) {
    // The requests are compared in order: Android has to reveal the achievement before unlocking
    // it, iOS unlocks it at once with a banner, and Windows sends nothing.
    const struct {
        std::string platform;
        Lines received;
        Banner banner;
    } cases[] = {
        {"Win", {}, Banner::none},
        {"Android", {"reveal safe", "unlock safe"}, Banner::none},
        {"iOS", {"unlock safe"}, Banner::shown},
    };
    for (const auto& [platform, received, banner] : cases) {
        Player player(gameAt(28), {.platformName = platform});
        player.type("1234");
        player.wait(7s);
        EXPECT_EQ(player.gamesService().received, received) << platform;
        EXPECT_EQ(player.gamesService().lastBanner, banner) << platform;
    }
}

TEST(Achievements, OnAndroidTheMenuSignsInAndOut) {
    // Starting offline leaves the player signed out, so asking for the achievements shows nothing
    // and the menu offers "login".
    Player player({.platformName = "Android", .online = false});
    EXPECT_THAT(player.console(), Contains("Not connected to the Internet"));
    player.type("achievements");
    EXPECT_EQ(player.gamesService().timesShown, 0);
    EXPECT_THAT(player.textOnScreen(), ElementsAre("play", "login", "credits", "type:", "type here"));

    player.device().settings.online = true;
    player.type("login");
    // The singular is taken as well as the plural used above.
    player.type("achievement");
    EXPECT_EQ(player.gamesService().timesShown, 1);
    EXPECT_THAT(player.textOnScreen(), Contains("logout"));

    player.type("logout");
    EXPECT_THAT(player.textOnScreen(), Contains("login"));
}

TEST(Achievements, ElsewhereThereIsNoSigningInOrOut) {
    for (const auto& [platform, status] : {std::pair{"Win", "false"}, {"iOS", "true"}}) {
        Player player({.platformName = platform});
        // Empties the console, so that the status found below can only come from the two lines
        // typed. They must yield one status between them, and "logout" must not turn it to false
        // on iOS.
        player.console();
        player.type("login");
        player.type("logout");
        EXPECT_THAT(player.console("game"),
                    ElementsAre(std::string("User connected to game services: ") + status));
    }
}

}  // namespace
}  // namespace kelvarre
