/*
 * Checks how a save is read back and what the game does when one cannot be used, moved or written.
 * The tests of failures plant bytes or a game in a Player's in-memory storage, some switch
 * readOnly on and off, and then they compare the files with the game in play.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using testing::SizeIs;

// Must match the name that MemoryStorage::setAside gives.
const std::string asideName = std::string(saveFileName) + ".aside";

TEST(SaveFile, KeepsAStoredFalseApartFromAnAbsentFieldAndIgnoresUnknownKeys) {
    GameTable gameTable =
        fromJson(R"({"currentScene": 27.0, "cash": 3, "safeCode": "1992", "haveCar": true, "x": []})");
    // An absent roomMessy does not count as tidy but a stored false does, below, so toJson must
    // write false flags out too.
    EXPECT_FALSE(gameTable.roomIsTidy());
    EXPECT_TRUE(gameTable.has(Flag::haveCar));

    gameTable.flags[Flag::roomMessy] = false;
    EXPECT_EQ(fromJson(toJson(gameTable)), gameTable);
    EXPECT_TRUE(fromJson(toJson(gameTable)).roomIsTidy());
}

TEST(SaveFile, AnUnusableOneIsSetAsideWholeAndANewGameStarts) {
    for (const std::string& bytes : Lines{
             "",
             "[1]",
             std::string(100'000, '['),
             R"({"currentScene": 5, "cash": 0, "safeCode": "12)",
             R"({"cash": 0})",
             R"({"currentScene": 0, "cash": 0})",
             R"({"currentScene": 257, "cash": 0, "safeCode": "1234"})",
             R"({"currentScene": 2.5, "cash": 0, "safeCode": "1234"})",
             R"({"currentScene": "2", "cash": 0, "safeCode": "1234"})",
             R"({"currentScene": 1, "cash": -1})",
             R"({"currentScene": 1, "cash": 1e300})",
             R"({"currentScene": 1, "cash": null})",
             R"({"currentScene": 1, "cash": 0, "haveCar": 1})",
             R"({"currentScene": 1, "cash": 0, "safeCode": 1234})",
             R"({"currentScene": 2, "cash": 0})",
             R"({"currentScene": 2, "cash": 0, "safeCode": "1204"})",
         }) {
        // Cut short because one input is 100,000 bytes long.
        SCOPED_TRACE(bytes.substr(0, 80));
        Player player;
        player.storage.files[saveFileName] = bytes;
        player.restart();
        EXPECT_EQ(player.storage.files[asideName], bytes);
        EXPECT_THAT(player.device().errors, SizeIs(1));
        // saved() parses the file, so the restart itself must already have written the new game.
        EXPECT_EQ(player.saved(), GameTable{});
    }
}

TEST(SaveFile, AnUnusableOneThatCannotBeMovedYetIsNeverOverwritten) {
    Player player;
    player.storage.files[saveFileName] = "damaged";
    player.storage.readOnly = true;
    player.restart();
    player.storage.readOnly = false;
    // Once storage works again, the damaged bytes must be moved before the game saves, or the copy
    // set aside would be missing.
    player.type("play");
    EXPECT_EQ(player.storage.files[asideName], "damaged");
    EXPECT_EQ(player.saved(), player.gameTable());
}

TEST(SaveFile, AfterAFailedWritePlayGoesOnFromMemoryAndTheNextWriteCatchesUp) {
    Player player(gameAt(2));
    player.storage.readOnly = true;
    player.type("step out");
    EXPECT_THAT(player.device().errors, SizeIs(1));
    EXPECT_EQ(player.saved().currentScene, 2);

    player.type("quit");
    // The file still says scene 2, so scene 6 can only come from memory.
    player.type("continue");
    EXPECT_EQ(player.scene(), 6);

    player.storage.readOnly = false;
    player.type("go ahead");
    EXPECT_EQ(player.saved().currentScene, 7);
}

}  // namespace
}  // namespace kelvarre
