// The bar on the last day, closed and left to the crows.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<-0.9, 0.55, -6.4>), TownAtBar(<0.1, 5.0, 0>), 74)
Outdoors(Morning, 200)
Town()

Reseed(175)
TownCrowWire(TownAtBar(<-3, 6.45, -0.2>), TownAtBar(<3, 6.45, -0.2>), 6)
Hero() Ponder(Right) Look(0, 20) Actor(TownAtBar(<-1.7, 0, -3.4>), TownAtBar(<0, 0, 0>))
