// The bar in the morning, closed, with its chairs on the tables.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<-4.5, 1.4, -10.2>), TownAtBar(<0, 2.9, 0>), 62)
Outdoors(Morning, 190)
Town()

Hero() HandsInPockets() Look(0, 10) Actor(TownAtBar(<-3, 0, -5>), TownAtBar(<-1, 0, 0>))
Reseed(55)
object { TownTumbleweed(0.9) translate TownAtBar(<0.6, 0, -4.4>) }
