// First light. The woman waits at her car with the keys, and looks up from her watch.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<0.6, 1.35, -17>, <-0.3, 1.45, -12>, 54)
StandoffDaybreak(120)

#declare FaceLight = <0.45, 0.36, 0.24>;
Featured(object { WomanCar(false) Facing(<-1, 0, -12.6>, <-6, 0, -16>) })
Woman() Lean(-3, 0, 4) Look(-8, -2) CockHead(-6) Glance(-0.4)
#declare BareArms = true;
Hand(Left, OnTrunk(<0, 0.3, 0.27>), Fist) Elbow(Left, <-1, -0.2, 0.3>)
Hand(Right, OnTrunk(<0.36, 0.5, 0.2>), Fist) Elbow(Right, -y) Hold(Right, object { StandoffKeys scale 1.2 })
Actor(<0.62, 0, -15.1>, <0.1, 0, -17>)
