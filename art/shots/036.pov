// The locals have come over, and the meanest has a hand on the hero's shoulder.
#include "kit/kit.inc"
#include "sets/bar.inc"

TiltedCamera(<0.72, 1.3, 1.55>, <0.72, 1.56, -0.6>, 52, 5)
Bar(Night) BarPendant(<0.6, 2.45, 0.3>, 0.9)
object { BarBeer() translate <1.2, BarTop + 0.07, 0.25> }

Hero() BarPerch() Mood(Afraid * <1, 1, 1, 1, 0>) Look(-15, 8) Glance(Left) Actor(<0.9, -0.03, -0.3>, <0.9, 0, 1>)
Bruiser() BarEyeshine(1) Lean(14, 0, 4) Look(10, -2) Hand(Right, <0.2, 1.07, 0.42>, Relaxed) Elbow(Right, x)
Hand(Left, <-0.16, 1.22, 0.42>, Fist) Elbow(Left, -y) Actor(<0.42, 0.08, -0.8>, <0.7, 0, 1>)
Local(4) Mood(Angry) BarEyeshine(1) CrossArms() CockHead(-8) Actor(<1.5, 0.2, -1>, Eye)
Local(1) Mood(Angry) BarEyeshine(1) Hand(Left, <-0.1, 1.05, 0.3>, Fist)
Hold(Left, object { Bottle(Leaf) translate y * -0.15 rotate z * 170 }) Actor(<-0.22, 0.15, -1.1>, Eye)
