// The old cemetery in the afternoon, its gates chained. The hero thinks about the guard.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<-0.6, 1.4, -11.5>, <1, 2.3, 0>, 74)
#declare CloudDrift = 2;
Outdoors(Afternoon, 235)
CemeteryFront(0, 0) CemeteryLocked(Left)
Hero() CrossArms() Hand(Left, <-0.04, 1.38, 0.2>, Fist) Elbow(Left, -y) Look(-25, 0) Mood(Sly) Glance(Left)
Actor(<0.35, 0, -9.3>, <-1, 0, -14>)
