// The magician picks the lock of a lonely house and slips inside, while the hero watches from behind a barrel.
// Frames: 3
#include "kit/kit.inc"
#include "sets/house.inc"

Camera(<-1.2, 1.3, -7>, <-1.25, 2.05, 0>, 60)
Outdoors(Afternoon, 215)
HouseOutside((Frame - 1) * 40)
object { Barrel(Walnut) translate <-1.85, 0, -4.2> }
object { DesertPear(1, Moss, Rose) translate <0.45, -0.05, -3.6> }

Magician()
#switch (Frame)
#case (1)
    Hips(<0, 0.78, -0.15>) Foot(Left, <-0.15, 0, 0.15>) Foot(Right, <0.1, 0, -0.35>) Lean(28, 0, 0) Look(75, 18)
    Hand(Left, <-0.1, 1, 0.6>, Fist) Hand(Right, <0.03, 1.02, 0.62>, Pointing) Glance(1)
    Actor(<-0.75, 0.4, -0.6>, <0.2, 0, -0.1>)
#break
#case (2)
    Lean(14, 0, 0) RestArms() Stretch(Left, 0, -10, Spread) Look(80, 0) Actor(<-0.55, 0.4, -0.5>, <0.4, 0, 0>)
#break
#else
    Walk(1) Lean(-10, 20, 0) Foot(Right, <0.1, 0.2, 0.4>) Hand(Right, <0.26, 1.6, 0.1>, Fist) Look(70, 0)
    Actor(<-0.2, 0.4, -0.2>, <1, 0, 0.3>)
#end

Hero() Hips(y * 0.62) Foot(Left, <-0.2, 0, 0.25>) Lean(18, 0, 0) Look(30, 14) Mood((Frame = 1 ? Stern : Afraid))
Hand(Left, <-0.15, 0.95, 0.45>, Relaxed) Hand(Right, <0.2, 0.95, 0.4>, Relaxed)
Actor(<-2.35, 0, -4.4>, <0, 0, -3.3>)
