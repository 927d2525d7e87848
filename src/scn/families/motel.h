#pragma once

#include <optional>
#include <string>

#include "scn/patterns/patterns.h"
#include "scn/scene.h"

// The hero's room and its safe, at every hour of the four days.
namespace kelvarre::scn {

[[nodiscard]] Way goOutside(int town);
[[nodiscard]] Way goToSleep(int morning);

/// The room's sheet: messy until the player has tidied it once.
void motelRoomPicture(Scene& scene);

struct MotelRoom {
    int safe;
    Way leave;
    std::optional<Way> sleep;
    std::string opening;  ///< In a tidy room, a sentence on the safe follows.
    std::string wrongAnswer;
};
void motelRoom(Scene& scene, const MotelRoom& room);

[[nodiscard]] Way leaveSafeFor(int town);

struct Safe {
    int room;
    Way leave;
    std::optional<Flag> setOnOpening;
};
void safe(Scene& scene, const Safe& member);

}  // namespace kelvarre::scn
