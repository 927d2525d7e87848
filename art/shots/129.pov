// The acrobats eat chocolate for their nerves, she upside down. Their powder keg is empty.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0.1, 1.3, -2.6>, <0.05, 1.34, 0.4>, 52)
TrailerAcrobatRoom(false)
Lamp(<0.3, 1.7, -1>, <0.55, 0.48, 0.36>, 1.7)
object { TrailerKeg() translate <0.1, 0.42, 0> }
object { Crate(0.43, Ochre) translate x * 0.1 }
object { TrailerOpenChocolates rotate x * -20 translate <0.1, 1.08, -0.05> }

Acrobat(1) Lean(8, 0, -5) Foot(Left, <0.15, 0.1, 0.2>) Look(-14, 4) Glance(-1) Mood(Worried + <0.1, 6, 0, 0, 0.4>)
Hand(Right, <0.12, 1.2, 0.24>, Fist) Hold(Right, object { TrailerChocolateBar scale 1.15 rotate z * 20 })
Hand(Left, <-0.42, 1.2, 0.2>, Relaxed)
Actor(<-0.55, 0, 0.15>, <-0.2, 0, -2>)

object { TrailerTrapeze(0.5) translate <0.72, 2.05, 0.35> }
Acrobat(2) Kneel() Look(-10, 0) Glance(-1) Mood(Worried + <0.1, 6, 0, 0, 0.4>)
Hand(Right, <0.18, 0.82, 0.27>, Fist) Hold(Right, TrailerChocolateBar) Hand(Left, <-0.45, 1.15, 0.25>, Spread)
#declare BodyFrame = transform { rotate z * 180 translate y * 2.36 }
Actor(<0.72, 0, 0.25>, <0.3, 0, -2>)
