// The bar on the last day, closed and left to the crows.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<-5, 3.8, -9.5>), TownAtBar(<0.2, 3.4, 0>), 66)
Outdoors(Morning, 200)
Town()

Reseed(175)
TownCrowWire(TownAtBar(<-3, 6.45, -0.2>), TownAtBar(<3, 6.45, -0.2>), 6)
Hero() Ponder(Right) Look(0, 20) Actor(TownAtBar(<-1.8, 0, -3>), TownAtBar(<0, 0, 0>))
