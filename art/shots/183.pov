// The sheriff takes the hero aside to ask, rubbing his neck, about his gun.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<0.2, 1.45, -1.2>, <1.7, 1.42, 0.7>, 46)
PoliceOffice(0)
Spot(<2, 2.8, 0.6>, <2.7, 1.4, 1.8>, <0.4, 0.36, 0.22>, 1.8, 40)
Sheriff() Lean(6, 0, -6) HandsOnHips() Hand(Left, <-0.17, 1.58, -0.04>, Relaxed) Elbow(Left, -x)
Hand(Right, <0.27, 1.12, 0.38>, Spread) Elbow(Right, -y)
Look(12, -4) Mood(Worried) Glance(Right) Actor(<1.95, 0, 0.4>, <0, 0, -0.7>)
Hero() BothHands(<0.06, 0.05, -0.2>, Fist, <1, 0, -0.5>) Look(15, 10) Mood(Worried) Glance(Right)
Actor(<1.2, 0, 0.8>, <1, 0, -2>)
