// A fresh grave, open and empty, under a stone without a name.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<-0.6, 2.2, 1>, <0, 0.55, 4.9>, 62)
Outdoors(Night, 125)
CemeteryYard(true) CemeteryOpenGrave() CemeteryFog(6.5)
CemeteryLantern(<0.65, 0.05, 4.1>, 1.4)
object { CemeteryCrow scale <-1, 1, 1> translate <0, 1.3, 5.55> }
Hero() Lean(18, 0, 0) RestArms() Hand(Right, <0.05, 1.3, 0.3>, Fist) Look(15, 8) Mood(Afraid)
Actor(<-1.2, 0, 4.7>, <1, 0, 3.2>)
