/*
 * Buys things in the shop by typing and checks the answer, the cash and the saved game. The first
 * test follows a sale that succeeds, the second goes through the reasons for refusing one.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using enum Flag;

TEST(Store, SellsForCashAndSavesAtOnce) {
    Player player(gameAt(54, {haveQuest1}, 11));
    EXPECT_EQ(
        player.log().front(),
        "You see the shop's inventory in front of you. You can buy a gun for 10, sleeping pills for 5 and "
        "fireworks for 4 dollars. You have 11 dollars. The shopkeeper promised to pay you for some blue "
        "cacti.\n\n");
    // Neither word is exact, yet this must count as "buy gun". The price of 10 leaves 1 of the 11
    // dollars, and the game is saved without leaving the shop.
    EXPECT_EQ(player.ask("Purchase a gum"), "You hand the money to the shopkeeper. He hands you a gun.");
    EXPECT_EQ(player.saved(), gameAt(54, {haveQuest1, haveGun}, 1));
    EXPECT_THAT(player.console("sfx_pickup"), testing::SizeIs(1));
    // An unknown item brings the list of goods again, now with the cash left over and "dollar" in
    // the singular.
    EXPECT_THAT(player.ask("buy a horse"),
                testing::HasSubstr("4 dollars. You have 1 dollar. The shopkeeper"));
}

TEST(Store, RefusesWithAReasonAndChangesNothing) {
    const std::string no = "You don't want to do that. ";
    // The refusals depend on more than the price. The sheriff's gun counts as having a gun, and 20
    // dollars do not buy one in scene 100, where other things are needed more. Gunpowder counts as
    // fireworks already bought, with another answer once the acrobats are happy.
    const struct {
        GameTable game;
        std::string line;
        std::string answer;
    } cases[] = {
        {gameAt(174, {haveQuest1, haveQuest2, quest2Failed}, 4), "buy pills",
         "You have 4 dollars. You don't have enough money to buy sleeping pills. Check back tomorrow to see "
         "if "
         "the shopkeeper has any work for you."},
        {gameAt(79, {haveSheriffsGun}), "buy gun", no + "You already have a gun."},
        {gameAt(100, {}, 20), "buy gun",
         no + "There are items that you need much more than a gun right now."},
        {gameAt(142, {haveSleepingPills}, 20), "buy pills",
         no + "There are items that you need much more than sleeping pills right now."},
        {gameAt(142, {haveGunpowder}, 9), "buy fireworks", no + "You already have fireworks."},
        {gameAt(142, {haveGunpowder, acrobatsHappy}, 9), "buy fireworks",
         no + "You don't really neeed any more fireworks."},
    };
    for (const auto& [game, line, answer] : cases) {
        Player player(game);
        EXPECT_EQ(player.ask(line), answer);
        // Compares the whole table, so a refusal that took cash or set a flag would fail here.
        EXPECT_EQ(player.gameTable(), game);
    }
}

}  // namespace
}  // namespace kelvarre
