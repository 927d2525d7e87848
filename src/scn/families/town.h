#pragma once

#include <string>

#include "scn/patterns/patterns.h"
#include "scn/scene.h"

// Main Street, and those of its doors that are shut.
namespace kelvarre::scn {

struct TownCenter {
    int motel;
    int church;
    int bar;  ///< 0 while the bar is to be avoided.
    int store;
    std::string toStore = "You walk over to the store.";
};
void townCenter(Scene& scene, const TownCenter& town);

/// Why the hero keeps away from the bar on the first night.
inline const std::string avoidTheBar = "Back to the bar? No. You don't want to get hurt.";

/// The picture of Main Street after dark.
void townAtNight(Scene& scene);

/// The way to the circus, on the day that it is in town.
void circusGroup(Scene& scene, const Way& way);

struct LockedBuilding {
    std::string noun;
    int street;
    std::string locked = "You try the door. Locked. You might check back tomorrow.";
};
void lockedBuilding(Scene& scene, const LockedBuilding& building);

/// `errand` is what the hero had better do instead.
void barByDay(Scene& scene, int street, const std::string& errand);

}  // namespace kelvarre::scn
