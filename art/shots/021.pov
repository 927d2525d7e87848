// The sheriff has the hero by the shoulder, and shows him the car.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtMotel(<0.6, 1.45, -13.6>), TownAtMotel(<0.2, 1.38, -10>), 50)
Outdoors(Dawn, 125)
Town()
object { PoliceCar(true) rotate y * -115 translate <2.2, 0, -5.6> transform { TownMotelFrame } }

Hero() Lean(-4, 0, -6) BothHands(<0.26, 0.3, 0.28>, Spread, <0.5, -1, 0>) Look(-22, 0) Glance(Left) Mood(Worried)
Actor(TownAtMotel(<-0.45, 0, -11>), TownAtMotel(<0.6, 0, -14>))
Sheriff() Lean(5, 0, 3) Hand(Right, <0.52, 1.38, -0.08>, Relaxed) Hand(Left, <-0.42, 1.28, 0.2>, ThumbUp)
Look(18, -2) Glance(Right) Mood(Talking) Actor(TownAtMotel(<0.25, 0, -10.95>), TownAtMotel(<0.2, 0, -14>))
