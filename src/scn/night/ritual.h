#pragma once

#include "scn/scene.h"

// What can be tried at the ritual site, both from the bushes and from among the crowd.
namespace kelvarre::scn {

namespace phrases {
inline const Phrases waitForHelp{"wait",
                                 "wait for sheriff",
                                 "wait for the sheriff",
                                 "wait for police",
                                 "wait for the police",
                                 "wait for backup",
                                 "wait for the backup"};
inline const Phrases savePeople{"save people", "save the people", "save woman", "save the woman"};
}  // namespace phrases

/// With a gun, it ends in capture.
void startShooting(Scene& scene);

}  // namespace kelvarre::scn
