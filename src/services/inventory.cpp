/*
 * Turns what the player carries into a sentence and a looping picture show. The constructor
 * filters a fixed table of items once and keeps the words for the sentence and the picture numbers
 * for the show. `createInventory` adds one sequence for each number, after which `showItem` and
 * `showHand` take turns, each setting a timer on `cycle_` that starts the other. `deleteInventory`
 * ends the loop and needs the picture that `createInventory` made, so it must come second.
 */
#include "services/inventory.h"

#include "services/wording.h"
#include "state/timingconstants.h"

namespace kelvarre {
namespace {

using namespace std::chrono_literals;

constexpr int handPicture = 1;
constexpr int nothingPicture = 2;
constexpr auto handTime = 1500ms;
constexpr auto itemTime = 3000ms;

struct Item {
    int picture;
    std::string text;
    bool carried;
};

// The order of the rows is the order in both the sentence and the show. A row's condition can end
// an item's time without any flag being cleared: the shovel is carried up to scene 58 and gone
// from scene 59 on.
std::vector<Item> itemTable(const GameTable& gameTable) {
    using enum Flag;
    const auto has = [&](Flag flag) { return gameTable.has(flag); };
    const int scene = gameTable.currentScene;
    return {
        {3, "a pair of car keys", has(haveCarKeys)},
        {4, "a gun", gameTable.hasAGun()},
        {5, "sleeping pills", has(haveSleepingPills)},
        {6, "some blue cactus", has(haveBlueCactus) && !has(quest1Completed)},
        {7, "some red cactus", has(haveRedCactus)},
        {8, "a bottle of booze", has(haveBooze) && !has(guardDrunk)},
        {9, "a picklock", has(haveLockpick) && scene < 154},
        {10, "a postcard", has(havePostcards) && !has(quest3Completed)},
        {11, "an axe", has(haveQuest2) && !has(quest2Completed) && !has(haveWood)},
        {12, "some firewood", has(haveWood) && !has(quest2Completed)},
        {13, "a box of chocolates", has(acrobatsHappy) && !has(clownsHappy)},
        {14, "a pair of robes", has(haveRobes) && scene < 244},
        {15, "a shovel", has(haveQuest1) && scene < 59},
        {16, "fireworks", has(haveGunpowder) && !has(acrobatsHappy)},
        {17, "a key", has(haveStorageKey) && !gameTable.storageKeyIsUsed()},
        {18, addDollarsToString(gameTable.cash), gameTable.cash > 0},
    };
}

std::string sheetOf(int picture) {
    return "img/inventory/" + std::to_string(picture) + ".png";
}

}  // namespace

// Words and numbers are pushed together, so the sentence and the show agree. With the car keys and
// 5 dollars the sentence ends "You have a pair of car keys and 5 dollars." and `whatSequences_` is
// {3, 18}.
Inventory::Inventory(State& state) : state_(state), cycle_(state.clock) {
    std::vector<std::string> texts;
    for (const Item& item : itemTable(state.gameTable)) {
        if (!item.carried) continue;
        texts.push_back(item.text);
        whatSequences_.push_back(item.picture);
    }
    // The list must never be empty: `showItem` reads an element of it and divides by its size.
    if (texts.empty()) whatSequences_ = {nothingPicture};
    inventoryMessage_ = texts.empty() ? "You look at your stuff. You have nothing."
                                      : "You look through your stuff. You have " + listed(texts) + ".";
}

void Inventory::createInventory(engine::Group& view, engine::Picture& scenePicture) {
    // A sequence goes by its picture number written as text, and `showItem` and `showHand` must
    // ask for it by the same text.
    std::vector<engine::Sequence> sequences{{std::to_string(handPicture), {1}, handTime}};
    for (const int picture : whatSequences_) {
        // The sequence repeats without end, so it is the timer set in `showItem` that brings the
        // hand back.
        sequences.push_back({std::to_string(picture),
                             {1, 2, 2, 2, 2, 2, 2, 2, 1},
                             itemTime,
                             engine::Sequence::forever,
                             sheetOf(picture)});
    }
    inventoryPicture_ = &view.add<engine::Picture>(sheetOf(handPicture), state_.layoutValues.pictureArea(),
                                                   LayoutValues::slideSize(), sequences);
    // Starts out transparent, so that the cross-fade has something to bring up.
    inventoryPicture_->alpha.set(0);
    crossFade(scenePicture, *inventoryPicture_);
    showItem(0);
}

engine::Picture& Inventory::deleteInventory(engine::Picture& scenePicture) {
    // Must come first, or a timer still waiting would start another sequence during the fade.
    cycle_.cancel();
    crossFade(*inventoryPicture_, scenePicture);
    inventoryPicture_->pause(state_.clock.now());
    return *inventoryPicture_;
}

void Inventory::crossFade(engine::Picture& from, engine::Picture& to) const {
    from.alpha.fadeTo(0, timingConstants::pictureFade, state_.clock.now());
    to.alpha.fadeTo(1, timingConstants::pictureFade, state_.clock.now());
}

// With two items the order is item 0, hand, item 1, hand, and then (1 + 1) % 2 = 0 leads back to
// the first. One such round takes 2 * (3000 + 1500) = 9000 ms.
void Inventory::showItem(std::size_t index) {
    inventoryPicture_->play(std::to_string(whatSequences_[index]), state_.clock.now());
    cycle_.after(itemTime, [this, index] { showHand((index + 1) % whatSequences_.size()); });
}

void Inventory::showHand(std::size_t nextIndex) {
    inventoryPicture_->play(std::to_string(handPicture), state_.clock.now());
    cycle_.after(handTime, [this, nextIndex] { showItem(nextIndex); });
}

}  // namespace kelvarre
