// The woman looks into the open grave, and her cigarette goes out.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<-0.7, 1.65, 1.3>, <-0.45, 0.72, 5.5>, 60)
Outdoors(Night, 125)
#declare FaceLight = <0.6, 0.45, 0.35>;
CemeteryYard(true) CemeteryOpenGrave() CemeteryFog(6.5)
CemeteryLantern(<0.65, 0.05, 4.1>, 1.4)
#local _stub = cylinder { <0, 0.03, 0.02>, <0.03, 0.12, 0.05>, 0.009 Paint(Chalk) }
Woman() Lean(3, 0, 0) CrossArms() Hand(Right, <0.27, 1.28, 0.22>, Fist) Hold(Right, _stub) Elbow(Right, -y)
Look(-14, -12) Mood(Worried) Glance(Left)
Actor(<-1.15, 0, 3.2>, <0, 0, 1.3>)
Hero() Lean(18, 0, 0) HandsOnHips() Look(20, -10) Mood(Worried) Actor(<0.95, 0, 5.9>, <0, 0, 3.5>)
