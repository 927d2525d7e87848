#pragma once

#include <string>

#include "scn/patterns/patterns.h"
#include "scn/scene.h"

// The old cemetery, which is visited in the morning, the afternoon and the night of the third day.
namespace kelvarre::scn {

namespace phrases {
inline const Phrases chop{
        "chop wood",           "chop some wood",       "chop tree",         "chop a tree",
        "chop trees",          "chop the tree",        "chop the trees",    "chop down wood",
        "chop down some wood", "chop down tree",       "chop down a tree",  "chop down trees",
        "chop down the tree",  "chop down the trees",  "get wood",          "get the wood",
        "get firewood",        "get the firewood",     "collect wood",      "collect the wood",
        "collect firewood",    "collect the firewood", "cut down tree",     "cut down a tree",
        "cut down trees",      "cut down the tree",    "cut down the trees"};
inline const Phrases knock{"go inside",       "get inside",           "open door", "open the door",
                           "enter shack",     "enter the shack",      "enter",     "enter house",
                           "enter the house", "get inside the house", "knock",     "knock on the door",
                           "knock on door"};
inline const Phrases openGates{"open",
                               "open gate",
                               "open the gate",
                               "open cemetery gate",
                               "open the cemetery gate",
                               "open gates",
                               "open the gates",
                               "open cemetery gates",
                               "open the cemetery gates",
                               "go inside",
                               "get inside",
                               "enter",
                               "enter cemetery",
                               "enter the cemetery",
                               "enter old cemetery",
                               "enter the old cemetery"};
}  // namespace phrases

struct CemeteryFront {
    Way town;
    int forest;
    int shack;
    int gates;
    bool enterAlone = false;  ///< Whether "enter", with nothing after it, leads to the gates.
};
void cemeteryFront(Scene& scene, const CemeteryFront& front);

inline const std::string cemeteryLayout = "There is a forest to the left and a shack to the right.";
inline const std::string noAxe = "You have no axe, and the tree knows it.";

/// The forest's picture, its way back and its wrong answer, which names chopping when `offerChopping`.
/// Chopping comes first in the list.
Steps& forest(Scene& scene, int front, bool offerChopping = false);

/// The same with light enough to fell a tree for the shopkeeper.
void forestByDay(Scene& scene, int front);

}  // namespace kelvarre::scn
