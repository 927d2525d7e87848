#pragma once

#include "engine/units.h"

namespace kelvarre::timingConstants {

/// How long the player stands at a door before he goes inside.
constexpr engine::Milliseconds timeEntranceTransition{7000};

/// From the right code to the scene `safeSequenceStart`.
constexpr engine::Milliseconds safeOpenTransition{7000};
constexpr int safeSequenceStart = 201;

constexpr engine::Milliseconds screenFade{1000};
constexpr engine::Milliseconds pictureFade{1000};

}  // namespace kelvarre::timingConstants
