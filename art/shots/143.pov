// The bar is still closed in the afternoon. The hero sits on its step, with the dog.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<0.9, 0.8, -5.6>), TownAtBar(<-0.1, 1.25, 0>), 60)
Outdoors(Afternoon, 235)
Town()

Hero() Sit(0.25) Lean(24, 0, 0) Hand(Right, <0.06, 0.8, 0.36>, Fist) Look(0, 20) Mood(Tired)
Actor(TownAtBar(<0.7, 0, -2.25>), TownAtBar(<0, 0, -6>))
object { TownDog translate <-0.5, 0.25, -1.7> transform { TownBarFrame } }
