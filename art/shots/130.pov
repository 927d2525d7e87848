// The trapeze still swings in the empty trailer. Outside, the acrobats load their cannon with a spoon.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0.55, 1.15, -1.9>, <0.25, 1.05, 1.3>, 56)
TrailerAcrobatRoom(true)
DaylightFrom(Afternoon, 40, 30)
Lamp(<0.3, 1.3, 0>, <0.55, 0.45, 0.3>, 1.2)
object { Ground(Sand * 0.75) translate y * -0.2 } Horizon()
object { TrailerTrapeze(1.3) translate y * -1.25 scale 0.9 rotate <10, 10, -9> translate <-0.1, 2.45, 0.3> }
object { Crate(0.4, Ochre) translate <-0.6, -0.1, 0.55> }
object { TrailerKeg() rotate y * -10 translate <-0.6, 0.3, 0.55> }

#declare FaceLight = <0.55, 0.5, 0.35>;
#declare Spoon = union { cylinder { 0, z * 0.3, 0.018 } Ellipsoid(z * 0.38, <0.05, 0.045, 0.1>) Gloss(Ash) }
Featured(object { TrailerCannon(30) rotate y * -100 scale 0.8 translate <2.5, -0.2, 5.2> })
Acrobat(1) Lean(10, 0, 0) HandsOnHips() Hand(Left, <-0.15, 1.4, 0.35>, Fist) Wield(Left, Spoon) Look(40, 0) Mood(Happy)
Actor(<0.15, -0.2, 4.6>, <3, 0, 4.3>)
Acrobat(2) RaiseArms() Foot(Left, <-0.55, 0.1, 0>) Foot(Right, <0.55, 0.1, 0>) Mood(Grinning)
#declare BodyFrame = transform { rotate z * 172 translate y * 2 }
Actor(<1.5, -0.3, 4.5>, <0.5, 0, 0>)
