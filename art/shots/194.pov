// The stranger sits down and tells of the cellar. He shows how they felt his arms.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<0.1, 1.0, -2.3>, <0, 1.05, 0>, 46)
StandoffLight(240, 18) DesertSky(0, 1.1, 0.47)
StandoffDesert() StandoffChurch(<-1, 0, 44>, -15)
Reseed(3)
object { Rock(1.05, Sienna) translate <0.48, 0, 0.1> }
object { DesertPear(1.1, Leaf, Rose) translate <1.3, 0, 1.1> }
object { DesertDeadTree(2.6, Umber) translate <2.3, 0, 4> }

StandoffStranger() Sit(0.48) Lean(12, 0, 0) Mood(Afraid * <0.9, 1, 0.6, 1, 0.5>) Look(4, 8) Glance(Right)
Hand(Left, OnTrunk(<-0.42, 0.45, 0.25>), Fist) Elbow(Left, <-1, -1, 0>)
Hand(Right, OnTrunk(<-0.15, 0.33, 0.18>), Spread) Elbow(Right, <0.3, -1, 1>)
Actor(<0.42, 0, 0>, <-0.5, 0, -2>)
Hero() Crouch() Hips(<0, 0.52, -0.14>) Lean(20, 0, 0) Mood(Worried) Look(26, 14) Glance(Left)
Hand(Left, OnTrunk(<-0.03, 0.48, 0.2>), Fist) Actor(<-0.62, 0, -0.3>, <2, 0, -1.2>)
