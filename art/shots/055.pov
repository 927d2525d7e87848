// The bar in the morning, closed, with its chairs on the tables.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<1.9, 0.4, -7.2>), TownAtBar(<-0.6, 3.0, 0>), 68)
Outdoors(Morning, 190)
Town()

Hero() HandsInPockets() Look(0, 10) Actor(TownAtBar(<-2.3, 0, -3.4>), TownAtBar(<-1, 0, 0>))
Reseed(55)
object { TownTumbleweed(0.9) translate TownAtBar(<0.6, 0, -4.4>) }
