// The sheriff's desk with his gun on it: he goes for coffee; he is gone; the gun is gone too.
// Frames: 3
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-0.25, 1.55, -1.35>, <0.28, 1.06, 1>, 70)
PoliceOffice(-95)
#if (Frame < 3)
    Featured(object { Pistol scale 1.7 rotate y * 90 rotate x * 66 rotate y * -10 translate <-0.17, 0.82, -0.12> })
#end
#if (Frame = 1)
    Sheriff() Walk(1) Hand(Left, <-0.3, 1.35, 0.25>, Fist) Hold(Left, PoliceMug) Look(50, 0) Mood(Talking)
    Actor(<1.35, 0, 1>, <4, 0, -1.5>)
#end
