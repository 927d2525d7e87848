// The sheriff is back with coffee, and lays a newspaper on the desk.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<0.6, 1.4, -1.6>, <-0.05, 1.2, 0.6>, 56)
PoliceOffice(0)
#declare FaceLight = <0.3, 0.24, 0.2>;
object { PoliceNewspaper() rotate <62, -10, 0> translate <0, 0.89, 0> }
object { PoliceMug translate <0.5, 0.845, -0.05> }
PoliceSteam(<0.5, 0.92, -0.05>, 0.2)
Sheriff() Hips(y * 0.8) Lean(20, 0, 0) Hand(Left, <-0.26, 1, 0.42>, Spread) Look(-10, 18) Mood(Talking)
Hand(Right, <0.36, 1.08, 0.35>, Fist) Hold(Right, PoliceMug) Actor(<0, 0, 0.68>, <0, 0, -2>)
