// The woman waits against her car, below the ruins. She taps her temple: she has a feeling about him.
#include "kit/kit.inc"
#include "sets/plain.inc"
#include "sets/road.inc"

Camera(<4.3, 1.4, 1.6>, <4.85, 1.42, 4>, 48)
DesertLight(Noon, -130, 48) DesertSky(10, 1.1, 0.45)
Plain()
object { WomanCar(false) rotate y * -75 translate <5.2, 0, 5.1> }

Woman() Lean(-5, 0, 4) Mood(Sly) Look(12, 0) CockHead(6) Glance(0.8)
Hand(Left, <-0.2, 1.5, 0.1>, Pointing) Elbow(Left, <-1, -0.2, 0.3>)
Hand(Right, <0.2, 1, 0.03>, Fist) Elbow(Right, x) Wear(RoadSmoke)
Actor(<5.2, 0, 3.75>, <4.2, 0, 1.5>)
Hero() Mood(Worried) CrossArms() Look(-5, 0) Glance(-1) Actor(<4.28, 0, 4>, <5.6, 0, 2>)
