// The hero tells of the graves, and the sheriff nods over his coffee.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-0.6, 1.3, -1.9>, <0.5, 1.3, 0.5>, 52)
PoliceOffice(0)
#declare FaceLight = <0.2, 0.15, 0.12>;
Sheriff() Sit(0.56) Lean(10, 0, 0) Hand(Left, <-0.15, 0.88, 0.42>, Relaxed) Hand(Right, <0.2, 0.98, 0.34>, Fist)
Hold(Right, PoliceMug) Look(-28, -6) Mood(Stern) Glance(Left) Actor(<0, 0, 0.72>, <-0.6, 0, -2>)
#declare FaceLight = <0.55, 0.46, 0.36>;
Hero() Lean(10, 0, 0) BothHands(<0.3, 0.3, 0.33>, Spread, <1, -1, 0>) Look(-18, 0) Mood(Talking) Glance(Right)
Actor(<1.2, 0, -0.05>, <-2, 0, -0.6>)
