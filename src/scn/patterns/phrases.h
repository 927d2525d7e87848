/*
 * Keeps shared lists of phrases, which Scene::on takes by value, so a scene works on its own copy
 * and the lists stay as they are.
 */
#pragma once

#include "scn/scene.h"

// Phrases that mean the same in many scenes.
namespace kelvarre::scn::phrases {

inline const Phrases yes{"yes", "yeah"};
inline const Phrases no{"no", "nope"};
inline const Phrases back{"go back", "get back"};
inline const Phrases sleep{"sleep", "rest", "go to sleep", "get rest", "get some rest"};
inline const Phrases getInCar{"go onboard", "get in car",   "get into the car", "get into car", "get in",
                              "get inside", "jump onboard", "get in the car",   "get onboard"};
// "go back" and "get back" are also in `back`. In a scene with both groups, the one written first
// wins.
inline const Phrases driveToTown{"go back",           "get back",       "drive back", "drive to town",
                                 "drive to the town", "go to the town", "go to town"};
inline const Phrases driveBackToTown{"go back to town",      "go back to the town", "get back to town",
                                     "get back to the town", "drive back to town",  "drive back to the town"};

}  // namespace kelvarre::scn::phrases
