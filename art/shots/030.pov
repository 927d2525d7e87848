// The church in the last glow, shut, with the hero at its steps.
#include "kit/kit.inc"
#include "sets/town.inc"

TiltedCamera(TownAtChurch(<4.4, 1.1, -8.2>), TownAtChurch(<0.3, 3.7, 0>), 78, -3)
TownLastGlow(130)
Town()
Moon(0.86, 0.15, 8)
Lamp(TownAtChurch(<2.5, 3, -2.5>), Lamplight * 0.6, 2.6)

Hero() RubNeck(Left) Look(-10, 14) Actor(TownAtChurch(<3.7, 0, -3.6>), TownAtChurch(<0, 0, -1>))
