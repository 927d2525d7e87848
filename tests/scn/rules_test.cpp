// The story's rules that a walkthrough does not show: exact input, refusals, and resuming at a bad moment.

#include "support/player.h"

namespace kelvarre {
namespace {

using enum Flag;
using testing::HasSubstr;

TEST(Safe, OpensOnlyToTheExactCode) {
    // Case does not matter, but spaces do: a trailing one spoils the code, and a leading one keeps
    // the line from counting as an attempt at all.
    const std::pair<std::string, std::string> cases[] = {
        {"1234", "pops open"},   {"ENTER 1234", "pops open"}, {"dial 1234", "pops open"},
        {"enter 1235", "Wrong"}, {"enter1234", "Wrong"},      {"dial 1234 ", "Wrong"},
        {"entertain", "Wrong"},  {" 1234", "four-digit"},     {"1235", "four-digit"},
    };
    for (const auto& [line, answer] : cases) {
        Player player(gameAt(85));
        EXPECT_THAT(player.ask(line), HasSubstr(answer)) << line;
        player.wait(7s);
        // Opening leads on to scene 201 within the wait, while a refusal stays at the safe.
        EXPECT_EQ(player.scene(), answer == "pops open" ? 201 : 85) << line;
    }
}

TEST(Safe, EachClueShowsItsOwnDigits) {
    const struct {
        int scene;
        std::string line;
        std::string digits;
    } cases[] = {{7, "bite cactus", "123"}, {41, "", "1"},    {58, "dig", "2"}, {156, "", "3"},
                 {170, "read", "4"},        {199, "", "1234"}};
    for (const auto& [scene, line, digits] : cases) {
        Player player(gameAt(scene));
        // An empty line stands for a clue that is told on arrival, without the player typing
        // anything.
        std::string text = line.empty() ? player.log().front() : player.ask(line);
        std::erase_if(text, [](char letter) { return letter < '0' || letter > '9'; });
        // The digits of the whole text are compared, so a stray number elsewhere in the scene
        // would fail too.
        EXPECT_EQ(text, digits) << scene;
    }
}

TEST(Jobs, ArePaidOnceHoweverOftenTheDeliveryIsResumed) {
    for (const GameTable& game :
         {gameAt(53, {haveQuest1, haveBlueCactus}), gameAt(71, {haveQuest1, haveBlueCactus}),
          gameAt(99, {haveQuest2, haveWood}), gameAt(141, {haveQuest2, haveWood}),
          gameAt(173, {haveQuest3, havePostcards})}) {
        Player player(game);
        const Lines delivery = player.log();
        // Interrupts the delivery before its wait is over. The same text must come again, and the
        // 5 must be paid once and not for both tellings.
        player.killAndResume();
        EXPECT_EQ(player.log(), delivery);
        player.wait(15s);
        EXPECT_EQ(player.saved().cash, 5) << game.currentScene;
        EXPECT_EQ(player.scene(), game.currentScene + 1);
    }
}

TEST(Jobs, AreOfferedAgainAndNotPaidWithoutTheirItem) {
    for (const auto& [scene, job] :
         {std::pair{53, haveQuest1}, {99, haveQuest2}, {141, haveQuest2}, {173, haveQuest3}}) {
        const Player player(gameAt(scene, {job}));
        // With the job but not its item, the scene tells the same as to a player who never had the
        // job, and nothing in the save changes.
        EXPECT_EQ(player.log(), Player(gameAt(scene)).log());
        EXPECT_EQ(player.saved(), gameAt(scene, {job}));
    }
}

TEST(ThirdDay, AGameResumedWhileWaitingForTheEveningStillGetsThere) {
    for (const int scene : {112, 132}) {
        Player player(gameAt(scene, {guardDrunk, haveLockpick}));
        // The player cannot type their way out of this wait, so a resumed game has to move on by
        // itself.
        EXPECT_FALSE(player.canType());
        player.wait(15s);
        EXPECT_EQ(player.scene(), 144);
    }
}

TEST(ThirdDay, TheSecondProphecyNeverTakesTheMoneyForTheFireworks) {
    // With quest2Completed and no haveGunpowder, 4 must be left after paying: 4 is refused, and 5
    // is accepted. In the other cases a single dollar is enough.
    const std::pair<GameTable, bool> cases[] = {
        {gameAt(121, {toldFuture1}, 0), false},
        {gameAt(121, {toldFuture1}, 1), true},
        {gameAt(121, {toldFuture1, quest2Completed}, 4), false},
        {gameAt(121, {toldFuture1, quest2Completed}, 5), true},
        {gameAt(121, {toldFuture1, quest2Completed, haveGunpowder}, 1), true},
    };
    for (const auto& [game, sold] : cases) {
        Player player(game);
        player.type("pay $1");
        player.wait(20s);
        // Resuming after the sale must neither charge a second time nor lose what was told.
        player.killAndResume();
        player.wait(15s);
        EXPECT_EQ(player.saved().has(toldFuture2), sold) << toJson(game);
        EXPECT_EQ(player.saved().cash, game.cash - (sold ? 1 : 0));
    }
}

TEST(Counter, IsLeftOnlyByAnExactPhrase) {
    Player player(gameAt(54));
    // Near misses with a missing or an extra space do not count, though capitals are ignored
    // below.
    for (const char* line : {"goback", "go back ", "buy"}) player.type(line);
    EXPECT_EQ(player.scene(), 54);
    player.type("Go Back");
    EXPECT_EQ(player.scene(), 46);
}

TEST(Sheriff, RemembersRefusalsUntilTheProgramEnds) {
    Player player(gameAt(24));
    // If quitting to the menu cleared the count, the last "no" would be a first refusal again and
    // leave the player at 24, as it does after resume() below.
    for (const char* line : {"no", "no", "no", "quit", "continue", "no"}) player.type(line);
    EXPECT_EQ(player.scene(), 25);

    player.resume(gameAt(24));
    player.type("no");
    EXPECT_EQ(player.scene(), 24);
}

}  // namespace
}  // namespace kelvarre
