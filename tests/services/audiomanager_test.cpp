/*
 * Follows the music, ambience and effects as scenes change, through the console for starts and
 * stops and through the channels for what can be heard. The console shows whether a track was
 * restarted, which the volumes alone would not. Since reading it empties it, each check sees only
 * what happened after the one before. Android plays the files in snd/ogg, the default player those
 * in snd/aac.
 */
#include "services/tracklists.h"
#include "support/player.h"

namespace kelvarre {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The files that are playing, with their volumes.
std::map<std::string, double> heard(Player& player) {
    std::map<std::string, double> volumes;
    for (const auto& channel : player.audio().channels) {
        // A channel without a file is idle. The volume is a course over time, so it has to be read
        // at the audio clock's present moment to catch a fade halfway.
        if (!channel.file.empty()) volumes[channel.file] = channel.volume.at(player.audio().clock.now());
    }
    return volumes;
}

TEST(Audio, EverySceneHasOneAmbience) {
    using namespace tracklists;
    for (int scene = 1; scene <= sceneCount; ++scene) {
        int count = 0;
        // A scene in none of the lists would give 0 and one in two of them 2; both fail.
        for (const SceneList list : {day, night, indoors, thunder})
            count += sceneInRange(list, scene) ? 1 : 0;
        EXPECT_EQ(count, 1) << scene;
    }
}

TEST(Audio, TracksCarryOnWithinTheirListAndCrossFadeOutOfIt) {
    Player player(gameAt(46), {.platformName = "Android"});
    player.console();
    player.type("go to the church");
    // The way to the church still belongs to the same lists as the town, so nothing may stop or
    // start yet.
    EXPECT_THAT(player.console("playing"), IsEmpty());

    player.wait(7s);
    EXPECT_THAT(player.console("playing"),
                ElementsAre("started playing sfx_door, fadein time 0ms",
                            "stopped playing song_town, fadeout time 2000ms",
                            "started playing song_church, fadein time 2000ms",
                            "stopped playing sfx_ambientday, fadeout time 2000ms",
                            "started playing sfx_ambientindoors, fadein time 2000ms"));
    // The fades take 2000 ms. Just after that the old tracks and the door must have left their
    // channels, with only the two new ones remaining.
    player.wait(2100ms);
    EXPECT_THAT(heard(player), UnorderedElementsAre(std::pair{"snd/ogg/song_church.ogg", 0.7},
                                                    std::pair{"snd/ogg/sfx_ambientindoors.ogg", 0.275}));
}

TEST(Audio, TheCircusTracksSwapInHalfASecondWithoutRestarting) {
    Player player(gameAt(121));
    player.wait(1s);
    player.console();
    player.type("go back");
    player.wait(500ms);
    // Both tracks keep playing and only their volumes change places, so the silent one is still
    // found here, at 0. A lookup of a track that had been stopped would throw.
    EXPECT_EQ(heard(player).at("snd/aac/song_circusext.m4a"), 1);
    EXPECT_EQ(heard(player).at("snd/aac/song_circusint.m4a"), 0);
    EXPECT_THAT(player.console("circus"), IsEmpty());
}

TEST(Audio, TheEngineRunsForAsLongAsScenesAskForIt) {
    Player player(gameAt(17, {Flag::haveCar}));
    // Scenes change by themselves during this wait, and the engine must be started once for all of
    // them, not again for each.
    player.wait(15s);
    EXPECT_THAT(player.console("engine"), ElementsAre("started playing sfx_engine, fadein time 2000ms"));
    player.type("drive to the motel");
    EXPECT_THAT(player.console("engine"), ElementsAre("stopped playing sfx_engine, fadeout time 2000ms"));
}

TEST(Audio, TheMenuSilencesThePhoneAndLeavesNoThemeBehind) {
    Player player(gameAt(86));
    // The lines come without a pause, so the theme is asked to start and stop while its earlier
    // fades are still running.
    for (const char* line : {"quit", "continue", "quit", "continue"}) player.type(line);
    EXPECT_THAT(player.console(), Contains("stopped playing sfx_phone, fadeout time 2000ms"));
    player.wait(3100ms);
    EXPECT_FALSE(heard(player).contains("snd/aac/song_maintheme.m4a"));
}

TEST(Audio, AnEffectIsDroppedWhileItStillPlays) {
    Player player(gameAt(30));
    player.type("open door");
    // Dropped, because the first knock is still playing. After the second's wait that one has
    // ended and been deleted, so the third try starts it anew.
    player.type("open door");
    player.wait(1s);
    player.type("open door");
    const std::string started = "started playing sfx_lightknock, fadein time 0ms";
    EXPECT_THAT(player.console("knock"), ElementsAre(started, "sfx_lightknock deleted from memory", started));
}

TEST(Audio, TheMobChantsOverTheSafeOnlyOnTheLastEvening) {
    // Scene 201 is the same in both games; the flag alone decides whether the chanting starts.
    EXPECT_THAT(Player(gameAt(201)).console("chanting"), IsEmpty());
    EXPECT_THAT(Player(gameAt(201, {Flag::safeOpenedNotEarly})).console("chanting"), testing::SizeIs(1));
}

}  // namespace
}  // namespace kelvarre
