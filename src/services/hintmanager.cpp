/*
 * Answers a request for hints from a table that pairs sets of scenes with phrases. generateHints()
 * deals with the special cases first, in a fixed order: scenes without hints, then the inventory,
 * then the store. After that it builds the table, in which the flags have already settled whether
 * each phrase applies, and joins the phrases that do. Nothing is kept between calls, so the answer
 * follows the flags as they are at that moment.
 */
#include "services/hintmanager.h"

#include <set>
#include <vector>

namespace kelvarre::hintmanager {
namespace {

// A hint that depends on something is written as a braced pair, such as {"take keys",
// !has(haveCarKeys)}. The condition is a plain bool, worked out when the hint is made and not
// looked at again.
struct Hint {
    /// Not explicit, so that a bare phrase is a hint that is always given.
    Hint(const char* text, bool when = true) : phrase(text), applies(when) {}

    // Only the pointer is kept, so the text must outlive the hint. The table passes string
    // literals, which do.
    const char* phrase;
    bool applies;
};

// One row serves every scene in its set: 3 and 4 share "wait" and "step out".
struct Row {
    std::set<int> scenes;
    std::vector<Hint> hints;
};

// Has to be built anew for each request, since a stored table would keep the conditions of an
// earlier moment. doorOpen comes in separately because it is a stage flag and not part of the game
// table; only scene 112 uses it.
std::vector<Row> hintsTable(const GameTable& gameTable, bool doorOpen) {
    using enum Flag;
    const auto has = [&](Flag flag) { return gameTable.has(flag); };
    // Chooses between "look at the safe" and "tidy up" in the rows that offer them, so that
    // exactly one of the two appears.
    const bool tidy = gameTable.roomIsTidy();
    // Conditions can lead the player through steps. In scene 50 "read the book" is offered until
    // bookOpen is set, then "take the key" until haveStorageKey is set, and after that only "go
    // back" is left. A phrase whose flag is not tested here goes on being offered after it has
    // been used.
    return {
        {{1, 24, 25, 183, 193, 219}, {"yes", "no"}},
        {{2}, {"ask a man nearby", "step out"}},
        {{3, 4}, {"wait", "step out"}},
        {{6}, {"go ahead", "go back"}},
        {{7},
         {"go left",
          "go right",
          {"take a bite of cactus", has(notTheFirstPlayThrough)},
          {"go back", !has(notTheFirstPlayThrough)}}},
        {{8}, {"go inside", "go back", {"take keys", !has(haveCarKeys)}}},
        {{9}, {"start the car", "go back", "look for keys"}},
        {{11}, {"stop", "keep going"}},
        {{14}, {"go back", "hitchhike"}},
        {{15}, {"get into the car", "go back"}},
        {{18}, {"drive to the motel", "drive to the store", "drive to the church", "drive to the bar"}},
        {{26}, {"rest", "go back"}},
        {{27, 87, 92, 134}, {"go outside", {"look at the safe", tidy}, {"tidy up", !tidy}}},
        {{28, 43, 45, 85, 88, 93, 135, 160, 162, 167, 200},
         {"enter (code)", "put down the safe", "go outside"}},
        {{29, 39, 72}, {"go to the motel", "go to the store", "go to the church", "go to the bar"}},
        {{30, 31, 40, 41}, {"get inside", "go back"}},
        {{32}, {"sit by the bar", "go outside"}},
        {{33}, {"talk to the bartender", {"talk to the woman", has(haveCar)}}},
        {{36}, {"fight the locals", "leave"}},
        {{42, 44, 84, 159, 161, 166, 199},
         {"go to sleep", "go outside", {"look at the safe", tidy}, {"tidy up", !tidy}}},
        {{46},
         {"go to the motel",
          "go to the store",
          "go to the church",
          "go to the bar",
          {"drive to the monastery ruins", has(haveQuest1)},
          {"drive to the police station", !has(visitedPolice1)}}},
        {{49, 75, 95, 137, 169}, {"go outside", "go to the altar", "go to the storage room"}},
        {{50, 76, 96, 138, 170},
         {"go back",
          {"read the book", !has(bookOpen)},
          {"take the key", has(bookOpen) && !has(haveStorageKey)}}},
        {{51, 77, 97, 139, 171}, {"go back", {"take the robes", !has(haveRobes)}}},
        {{55, 80, 101, 102, 105, 143, 151, 175, 176}, {"go back", "get inside"}},
        {{56, 64}, {"go back", "go left", "go right", {"drive to the police station", !has(visitedPolice1)}}},
        {{57, 65},
         {"go back",
          {"harvest red cactus", !has(haveRedCactus)},
          {"harvest blue cactus", !has(haveBlueCactus)}}},
        {{58}, {"go back", "dig"}},
        {{67}, {"wait", "take the gun"}},
        {{86}, {"pick up the phone"}},
        {{89}, {"open the letter"}},
        {{91, 133},
         {"go to the motel", "go to the store", "go to the church", "go to the bar", "go to the circus",
          "go to the cemetery"}},
        {{103, 110, 150}, {"go back to town", "go left", "go right", "enter the cemetery"}},
        {{104, 111}, {"go back", {"chop down a tree", has(haveQuest2) && !has(haveWood)}}},
        {{106, 113, 153}, {"go back", "open the gates"}},
        {{112},
         {"go back",
          {"knock on the door", !doorOpen},
          {"give the guard booze", doorOpen && has(haveBooze) && !has(guardDrunk)}}},
        {{119},
         {"go back to town", "go to the magician's trailer", "go to the fortune teller's trailer",
          "go to the clown's trailer", "go to the acrobats' trailer"}},
        {{121}, {"go back", "accept her offer"}},
        {{126}, {"go back", {"give the clown chocolate", has(acrobatsHappy)}}},
        {{127, 130, 132}, {"go back"}},
        {{129},
         {"go back",
          "ask for some chocolate",
          {"give the acrobats fireworks", has(haveGunpowder) && !has(acrobatsHappy)}}},
        {{147}, {"enter"}},
        {{152}, {"go back", {"chop down a tree", !has(haveWood)}}},
        {{165},
         {"go to the motel",
          "go to the store",
          "go to the church",
          "go to the bar",
          "go to the museum",
          {"go to the police", !has(visitedPolice2)}}},
        {{181}, {"go outside", {"take a postcard", !has(havePostcards)}}},
        {{188}, {"do nothing", "shoot the priest", "shoot the stranger"}},
        {{214}, {"jump through the window"}},
        {{218},
         {"save the people", "wait", {"run away", has(haveCar)}, {"start shooting", gameTable.hasAGun()}}},
        {{235}, {"keep your eyes closed", "open your eyes"}},
        {{242}, {"accept"}},
        {{244},
         {"go back",
          {"poison the stew", has(haveSleepingPills) || has(haveRedCactus)},
          {"start shooting", gameTable.hasAGun()},
          "wait"}},
        {{247}, {"cut the ropes"}},
        {{248}, {"look back", "keep running"}},
        {{253}, {"get in the car", "stay"}},
        {{255}, {"drive", "stay"}},
    };
}

/// Scenes in which any line will do.
bool hasNoHints(int scene) {
    return std::set{12, 16, 20, 21, 37}.contains(scene);
}

}  // namespace

std::string generateHints(int scene, const GameTable& gameTable, const StageFlags& stageFlags) {
    // Tested before the inventory and the store, so in scene 12 this is the answer even with the
    // inventory open.
    if (hasNoHints(scene)) return "(no hints available)";
    if (stageFlags.inInventory) {
        return "(type 'use' and the name of the item to use it, type 'go back' to stop looking at your "
               "stuff)";
    }
    if (stageFlags.inStore) return "(type 'buy' and the item's name to buy it)";

    // The bars stand around each phrase: scene 58 gives "type: |go back| |dig| |inventory|". A
    // scene without a row still gives "type: |inventory|".
    std::string list = "type: |";
    for (const Row& row : hintsTable(gameTable, stageFlags.doorOpen)) {
        // The search goes on after a match, so a scene entered in two rows would get the phrases
        // of both, in table order.
        if (!row.scenes.contains(scene)) continue;
        for (const Hint& hint : row.hints) {
            if (hint.applies) list.append(hint.phrase).append("| |");
        }
    }
    return list + "inventory|";
}

}  // namespace kelvarre::hintmanager
