// By his cold stove, over the hero's shoulder: the shopkeeper holds out five dollars, and thumbs back at the
// stove that wants feeding. An axe leans on a barrel.
#include "kit/kit.inc"
#include "kit/touch.inc"
#include "sets/store.inc"

Camera(<1.0, 1.5, -2.75>, <2.25, 1.15, 0.35>, 54)
Store(Afternoon)
object { Barrel(Sienna) scale 0.8 translate <2.75, 0, -0.75> }
object { Axe rotate <0, 160, 14> translate <2.42, 0.16, -0.82> }

#declare KeeperPlace = <1.78, 0, -0.05>;
#declare HeroPlace = <0.92, -0.05, -1.08>;
#declare Bill = <1.36, 1.3, -0.52>;
Shopkeeper() Lean(8, 8, -3) Look(-6, 4) StoreSmile()
HandTo(Right, Bill, 0.075, Fist, <1, -1, 0>, KeeperPlace, HeroPlace) Hold(Right, StoreBill())
Hand(Left, <-0.3, 1.3, -0.16>, ThumbUp) Elbow(Left, <-1, -0.6, 0.3>)
Actor(KeeperPlace, HeroPlace)
#declare FaceLight = <0.4, 0.32, 0.24>;
Hero() Lean(6, 0, 0) Look(8, 2) Mood(Calm) HandInPocket(Right)
HandTo(Left, Bill + <-0.1, -0.06, -0.06>, 0.09, Spread, <-1, -1, 0>, HeroPlace, KeeperPlace)
Actor(HeroPlace, KeeperPlace)
