// The woman looks into the open grave, and her cigarette goes out. Seen from the bottom of it.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.1, -1.35, 5.1>, <-0.2, 1.2, 3.0>, 64)
Outdoors(Night, 125) Moon(0.78, 0.16, 10)
#declare FaceLight = <0.6, 0.45, 0.35>;
CemeteryYard(true) CemeteryOpenGrave() CemeteryFog(6.5)
CemeteryLantern(<0.65, 0.05, 3.3>, 1.6)
#local _stub = cylinder { <0, 0.03, 0.02>, <0.03, 0.12, 0.05>, 0.009 Paint(Chalk) }
Woman() Lean(34, 0, 0) CrossArms() Hand(Right, <0.27, 1.28, 0.22>, Fist) Hold(Right, _stub) Elbow(Right, -y)
Look(0, -24) Mood(Worried)
Actor(<-0.35, 0, 3.1>, <0, 0, 5>)
Hero() Lean(16, 0, 0) HandsInPockets() Look(-12, -20) Mood(Worried) Actor(<0.5, 0, 3.0>, <0, 0, 4.6>)
