// The guard breathes his warning, and his whiskey, into the hero's face.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

TiltedCamera(<0.1, 1.4, -3.5>, <0.05, 1.52, -1.6>, 46, 5)
Outdoors(Morning, 205)
CemeteryFront(0, 100) CemeteryLocked(Left)
Guard() Lean(14, 0, 0) HandsOnHips() Hand(Right, <0.02, 1.33, 0.58>, Pointing) Elbow(Right, -y)
Look(-12, 10) Mood(Shouting)
Trim(object { Booze rotate z * 12 translate <-0.14, 0.2, 0.19> })
Actor(<0.5, 0, -1.5>, <-2, 0, -3.2>)
Hero() Lean(-13, 0, 0) RestArms() Look(28, -8) Mood(Worried) Glance(Left)
Actor(<-0.33, 0, -1.7>, <2, 0, -2.6>)
#for (_i, 0, 2) Puff(<0.16 - _i * 0.1, 1.52 + _i * 0.05, -1.85>, Lime, 0.035 + _i * 0.016, 0.85) #end
