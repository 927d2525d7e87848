// The priest, under the eye window, is sure that he and the hero have met.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<0.1, 1.5, 1.7>, <0.05, 1.76, 4.3>, 47)
ChurchNave(ChurchFirstMorning) ChurchNaveAir()
#declare FaceLight = <0.62, 0.36, 0.14>;

Priest() ChurchSmile() CockHead(8) Look(-12, 0) Glance(Right)
Hand(Right, <0.27, 1.32, 0.26>, Spread) Elbow(Right, -y)
Hand(Left, <-0.14, 1.14, 0.2>, Fist) Hold(Left, ChurchHymnal())
Actor(<0.48, 0, 3.85>, <-0.5, 0, 2>)

#declare FaceLight = <0.55, 0.34, 0.16>;
#declare RimLight = <0, 0, 0>;
Hero() Mood(Worried) Lean(-5, 0, 0) Look(2, 8) Glance(Left) Actor(<-0.52, 0, 3.55>, <0.5, 0, 3.5>)
