// The line from above, with no beginning and no end. The hero leans out of it and shades his eyes.
#include "kit/kit.inc"
#include "sets/line.inc"

Camera(<2.3, 3.3, -4.6>, <0.4, 1.45, 4>, 64)
DesertLight(Dawn, 68, 11) DesertSky(-14, 0.9, 0.47)
LineDesert() LineCrowd(1, 105) LineCrowd(-6, -1) LineRope(-7, 29, Right)
DesertLandmark(0.85, 18, 24, Orchid, Plum)
Reseed(2)
object { DesertSkull scale 1.4 rotate y * 20 translate DesertSpot(0.76, 0.9) }
object { DesertAgave(1.2, Petrol) translate DesertSpot(0.95, 0.97) }
object { Saguaro(3.6, Leaf) translate DesertSpot(0.11, 0.6) }
object { Rock(1.3, Sienna) translate DesertSpot(0.05, 0.64) }

Hero() Mood(Worried) Lean(0, 0, -12) Look(-15, 18) Hand(Left, <-0.28, 1.66, 0.14>, Relaxed) Elbow(Left, -x)
Actor(<0.2, 0, -0.1>, <0.6, 0, -3>)
