// By his cold stove, the shopkeeper holds out an axe to the hero, the five dollars of the deal in his other hand.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<1.6, 1.35, -2.4>, <1.85, 1.2, 0.5>, 50)
Store(Afternoon)
object { Barrel(Sienna) scale 0.8 translate <2.55, 0, -0.55> }

Shopkeeper() Lean(8, -10, 4) Look(-22, 4) StoreSmile()
Hand(Left, <-0.3, 1.25, 0.25>, Fist) Elbow(Left, -y) Hold(Left, StoreBill())
Hand(Right, <0.12, 1.12, 0.5>, Fist) Elbow(Right, <1, -1, 0>)
Hold(Right, object { Axe translate y * -0.52 rotate x * -84 })
Actor(<1.95, 0, -0.45>, <0.6, 0, -1.3>)
#declare FaceLight = <0.4, 0.32, 0.24>;
Hero() Lean(4, 0, 0) Look(38, -6) Glance(Left * 0.9) Mood(Calm) HandInPocket(Right)
Hand(Left, <-0.1, 1.08, 0.38>, Spread) Elbow(Left, <-1, -1, 0>)
Actor(<1.05, -0.05, -0.5>, <2.4, 0, -0.5>)
