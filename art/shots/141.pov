// By his cold stove, the shopkeeper talks firewood and five dollars with the hero.
#include "kit/kit.inc"
#include "sets/store.inc"

Camera(<1.6, 1.35, -2.4>, <1.85, 1.2, 0.5>, 50)
Store(Afternoon)
Featured(object { Axe rotate y * -90 rotate z * -6 translate <2.48, 0.72, -0.55> })
object { Barrel(Sienna) scale 0.8 translate <2.55, 0, -0.55> }

Shopkeeper() Lean(10, 0, 8) Look(10, 8) CockHead(10) StoreSmile() FoldHands()
Hand(Right, <0.34, 1.3, 0.3>, Fist) Elbow(Right, -y) Hold(Right, StoreBill())
Actor(<1.87, 0, -0.45>, Eye)
Hero() CrossArms() Lean(-6, 0, 0) Look(24, -4) Glance(Left) Mood(Worried) Actor(<1.1, -0.05, -0.3>, <3, 0, -1.8>)
