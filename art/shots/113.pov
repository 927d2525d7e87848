// The hero looks in through the locked gates, seen from among the graves.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.55, 1.35, 1.75>, <0.15, 1.4, 0>, 52)
Outdoors(Afternoon, 310)
CemeteryFront(0, 0) CemeteryLocked(Right)
CemeteryPines(<-14, 0, -26>, <-5, 0, -10>, 22, 0.2) TelephoneLine(<6, 0, -24>, <-14, 0, -9>, 5)
Hero() Lean(6, 0, 0) BothHands(<0.4, 0.52, 0.19>, Fist, <1, -1, 0>) Look(-16, -10) Mood(Worried) Glance(Left)
Actor(<0.45, 0, -0.26>, <0.45, 0, 3>)
