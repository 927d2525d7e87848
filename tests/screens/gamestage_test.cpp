/*
 * Types lines into single scenes and checks what the play screen makes of them: the log, the
 * reminder of the hints, the inventory mode, timed scenes, pictures and the keyboard. Each test
 * starts from a game put straight into a numbered scene and then goes on by typing and waiting.
 * The log has its newest entry first, so the echo of the last line is at the front, the answer
 * follows and a reminder would be third. Reading the console or the new entries uses them up,
 * which is why some tests read once just to discard what came before.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

const auto reminder = StartsWith("\n(typing 'hints'");

TEST(Stage, ReadsFromTheEchoDownToTheOpeningText) {
    Player player(gameAt(6));
    LogReader reader(player);
    reader.takeNewEntries();
    player.type("Go Ahead!");
    EXPECT_THAT(reader.takeNewEntries(),
                ElementsAre("'Go Ahead!'\n", HasSubstr("deep breath"), EndsWith("\n\n")));
    player.type("");
    EXPECT_THAT(reader.takeNewEntries(), SizeIs(0));
    player.type("talk to cactus");
    EXPECT_THAT(reader.takeNewEntries(), ElementsAre("'talk to cactus'\n", HasSubstr("talkative"), "\n\n"));

    // An echo and an answer for each of the twenty lines would already make 40 entries, so 34
    // shows that the oldest ones are dropped.
    for (int line = 0; line < 20; ++line) player.type("hum");
    EXPECT_THAT(player.log(), SizeIs(34));
}

TEST(Stage, TheEchoIsCutToTwentyFourBytesBetweenCharacters) {
    const std::string twenty(20, 'x');
    // Spaces at the end go, those at the start stay and count. A line of 24 bytes is kept whole;
    // one of 25 keeps 21 and gets three dots. In the fourth case byte 21 is the first half of a
    // two-byte letter, so the cut moves back to 20.
    const std::pair<std::string, std::string> cases[] = {
        {"   ", ""},
        {" " + twenty + "abc   ", " " + twenty + "abc"},
        {twenty + "abcde", twenty + "a..."},
        {twenty + "\xC3\xA9long", twenty + "..."},
        {std::string(5'000'000, 'x'), twenty + "x..."},
    };
    for (const auto& [line, echo] : cases) {
        Player player(gameAt(7));
        player.type(line);
        EXPECT_EQ(player.log().front(), '\'' + echo + "'\n");
    }
}

TEST(Stage, RemindsOfTheHintsFromTheThirdLineWithoutProgress) {
    for (const char* progress : {"hints", "take keys", "inventory"}) {
        Player player(gameAt(8));
        player.type("hum");
        player.type("hum");
        // Two idle lines come before the progress and two after it. If the progress did not set
        // the count back to zero, the first "hum" after it would be the third and bring the
        // reminder.
        for (const char* line : {progress, "hum", "hum"}) player.type(line);
        EXPECT_THAT(player.log(), Not(Contains(reminder))) << progress;
        player.type("hum");
        EXPECT_THAT(player.log().at(2), reminder) << progress;
    }
}

TEST(Stage, WithTheInventoryOpenOnlyUseReachesTheScene) {
    Player player(gameAt(9));
    const std::string items = player.ask("inventory");
    // This line belongs to the scene, so the open inventory answers it with the list of items
    // again.
    EXPECT_EQ(player.ask("connect wires"), items);
    EXPECT_THAT(player.ask("USE keys"), HasSubstr("no keys"));
    EXPECT_EQ(player.ask("go back"), "You stop looking through your stuff.\n\n");
    EXPECT_EQ(player.scene(), 9);
    // The first "go back" only closed the inventory; the same words now reach the scene and lead
    // to scene 8.
    player.type("go back");
    EXPECT_EQ(player.scene(), 8);
}

TEST(Stage, ATimedSceneTakesNoLineAndStartsOverOnResuming) {
    Player player(gameAt(10));
    EXPECT_THAT(player.console("textField"), ElementsAre("textField is removed"));
    player.wait(9s);
    player.killAndResume();
    player.type("quit");
    // Had the 9 s from before the kill been counted, the scene would have ended about a second
    // into this wait. The "quit" has no effect either, as there is no field to take it.
    player.wait(9950ms);
    EXPECT_EQ(player.scene(), 10);
    EXPECT_FALSE(player.device().keyboardShown);

    player.console();
    // About one frame at 60 per second. The new scene must be saved, and the field and keyboard
    // back, as soon as the scene changes.
    player.wait(17ms);
    EXPECT_EQ(player.saved().currentScene, 11);
    EXPECT_THAT(player.console("textField"), ElementsAre("textField is created"));
    EXPECT_TRUE(player.device().keyboardShown);
}

TEST(Stage, FreesEveryPictureThatHasFadedOut) {
    Player player(gameAt(7));
    // No wait between the lines, so the later pictures come while earlier ones are still fading.
    // Each of the three must be freed, not just the last.
    for (const char* line : {"go left", "go back", "go right"}) player.type(line);
    player.wait(1s);
    EXPECT_THAT(player.console("previous picture"), SizeIs(3));
    EXPECT_THAT(player.picturesOnScreen(), ElementsAre("img/14.png"));
}

TEST(Stage, KeysGoToOneFieldWhileScreensFadeAndOnlyADesktopKeepsTheKeyboard) {
    for (const auto& [platform, keepsKeyboard] : {std::pair{"Win", true}, {"Android", false}}) {
        Player player(gameAt(7), {.platformName = platform});
        player.type("Quiet");
        player.type("continue");
        player.type("go left");
        EXPECT_EQ(player.scene(), 8);
        EXPECT_EQ(player.device().keyboardShown, keepsKeyboard);

        // Goes in as raw typing without being sent, so it stays in whichever field takes the keys.
        // Two fields taking it would show it twice; with the keyboard hidden, as on Android here,
        // it must show nowhere.
        player.game().handle(engine::TextTyped{"half a line"});
        player.wait(600ms);  // The new screen is coming out of black.
        EXPECT_THAT(player.textOnScreen(), Contains("half a line").Times(keepsKeyboard ? 1 : 0));
    }
}

}  // namespace
}  // namespace kelvarre
