// The hero knocks at the closed bar. Only the dog is there.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<0.5, 1.4, -5>), TownAtBar(<-0.1, 1.7, 0>), 62)
Outdoors(Morning, 205)
Town()

Hero() Hand(Right, <0.12, 1.3, 0.4>, Fist) Look(45, 0) Mood(Tired)
Actor(TownAtBar(<-1, 0.25, -0.5>), TownAtBar(<0.4, 0, 0>))
object { TownDog scale <-1, 1, 1> translate <0.7, 0.25, -0.7> transform { TownBarFrame } }
