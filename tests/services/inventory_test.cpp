/*
 * Opens the inventory and checks the sentence that lists the items, the slide show of their
 * pictures and how the view closes. What is listed follows from the flags, the cash and the scene
 * together. The pictures depend on time, so those tests wait between lines and look at what is
 * being drawn.
 */
#include "support/player.h"

namespace kelvarre {
namespace {

using enum Flag;
using testing::ElementsAre;

TEST(Inventory, ListsWhatIsCarriedAndNotYetUsedUp) {
    const std::string have = "You look through your stuff. You have ";
    // Flags and items do not match one to one. Two gun flags give a single gun, and the axe that
    // comes with haveQuest2 in scene 64 is no longer listed in scene 119, where there is firewood.
    // In scene 244 the robes and the lockpick are left out though their flags are set.
    const std::pair<GameTable, std::string> cases[] = {
        {gameAt(46), "You look at your stuff. You have nothing."},
        {gameAt(46, {}, 1), have + "1 dollar."},
        {gameAt(46, {haveGun, haveSheriffsGun}, 5), have + "a gun and 5 dollars."},
        {gameAt(58, {haveQuest1, haveBlueCactus, haveStorageKey}),
         have + "some blue cactus, a shovel and a key."},
        {gameAt(64, {haveQuest1, haveQuest2}), have + "an axe."},
        {gameAt(119, {haveQuest2, haveWood, haveGunpowder, acrobatsHappy}),
         have + "some firewood and a box of chocolates."},
        {gameAt(244, {haveRobes, haveLockpick, haveRedCactus}), have + "some red cactus."},
    };
    for (const auto& [game, sentence] : cases) EXPECT_EQ(Player(game).ask("inventory"), sentence);
}

TEST(Inventory, ShowsEachItemInTurnAtOnePaceEvenWhenReopened) {
    Player player(gameAt(46, {haveGun}, 5));
    player.type("inventory");
    player.wait(700ms);
    player.type("go back");
    player.type("inventory");

    Lines shown;
    // Counted from the reopening, the looks fall at 2.9, 3.1, 4.4, 4.6, 7.6 and 9.1 s. An item
    // thus shows for 3 s and sheet 1 for 1.5 s before the next. Had the first opening's clock gone
    // on, the first look would come at 3.6 s and find sheet 1.
    for (const auto time : {2900ms, 200ms, 1300ms, 200ms, 3000ms, 1500ms}) {
        player.wait(time);
        shown.push_back(player.picturesOnScreen().back());
    }
    EXPECT_THAT(shown, ElementsAre("img/inventory/4.png", "img/inventory/1.png", "img/inventory/1.png",
                                   "img/inventory/18.png", "img/inventory/1.png", "img/inventory/4.png"));
}

TEST(Inventory, ItsPictureIsGoneHoweverTheViewCloses) {
    // The third case leaves by using an item, which needs the car keys and leads on to scene 10.
    // The last one returns to the scene from the menu, where the view must not be open again.
    const std::pair<Lines, std::string> cases[] = {
        {{"go back"}, "img/9.png"},          {{"go back", "inventory", "go back"}, "img/9.png"},
        {{"use keys"}, "img/10.png"},        {{"quit"}, "img/menu.png"},
        {{"quit", "continue"}, "img/9.png"},
    };
    for (const auto& [lines, picture] : cases) {
        Player player(gameAt(9, {haveCarKeys}));
        player.type("inventory");
        player.wait(2s);
        for (const std::string& line : lines) player.type(line);
        player.wait(1s);
        EXPECT_THAT(player.picturesOnScreen(), ElementsAre(picture)) << lines.back();
        // The picture left over must also be fully opaque, not stuck partway through a fade.
        EXPECT_EQ(player.drawn<engine::DrawImage>().back().opacity, 1);
        EXPECT_FALSE(player.state().stageFlags.inInventory);
    }
}

}  // namespace
}  // namespace kelvarre
