// By his cold stove, over the hero's shoulder: the shopkeeper holds up five dollars, and with his other hand
// holds out an axe, handle first, to the hero's open hand.
#include "kit/kit.inc"
#include "kit/touch.inc"
#include "sets/store.inc"

Camera(<1.0, 1.5, -2.75>, <2.25, 1.15, 0.35>, 54)
Store(Afternoon)
object { Barrel(Sienna) scale 0.8 translate <2.75, 0, -0.75> }

#declare KeeperPlace = <1.78, 0, -0.05>;
#declare HeroPlace = <0.92, -0.05, -1.08>;
#declare Bill = <1.36, 1.3, -0.52>;
Shopkeeper() Lean(8, 8, -3) Look(-6, 4) StoreSmile()
HandTo(Right, Bill, 0.075, Fist, <1, -1, 0>, KeeperPlace, HeroPlace) Hold(Right, StoreBill())
// The axe in his other fist, gripped under the head, its handle held out to the hero and the blade up.
#declare AxeGrip = <1.78, 1.16, -0.42>;
#declare AxeHandle = vnormalize(<-1, -0.55, -0.4>);
// The axe's own frame: its handle down -y, its edge along +z and its flat faces across x, turned as he is.
#declare D = vrotate(AxeHandle, -y * BearingOf(HeroPlace - KeeperPlace));
#declare B = vnormalize(y - D * D.y);
#declare F = vcross(-D, B);
HandTo(Left, AxeGrip, 0.075, Fist, <0.6, -1, 0.4>, KeeperPlace, HeroPlace)
Hold(Left, object { Axe translate y * -0.4 matrix <F.x, F.y, F.z, -D.x, -D.y, -D.z, B.x, B.y, B.z, 0, 0, 0> })
Actor(KeeperPlace, HeroPlace)
#declare FaceLight = <0.4, 0.32, 0.24>;
Hero() Lean(6, 0, 0) Look(8, 2) Mood(Calm) HandInPocket(Right)
HandTo(Left, AxeGrip + AxeHandle * 0.5, 0.07, Spread, <-1, -1, 0>, HeroPlace, KeeperPlace)
Actor(HeroPlace, KeeperPlace)
