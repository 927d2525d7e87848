// The old warehouse. The hero looks in at the door, where tools hang on the wall. His head hides the hooks
// for the keys, since the keys may already be in his pocket.
#include "kit/kit.inc"
#include "sets/warehouse.inc"

Camera(<-1.7, 1.0, -6.6>, <1.2, 2.1, 0>, 68)
DesertLight(Dawn, 135, 12) DesertSky(50, 0.8, 0.45)
DesertFloor(DesertDust, 0.9) DesertSkyline(2.4) Scrub(<5, 0, -4>, <30, 0, 30>, 90)
WarehouseOutside()
Spot(<-0.4, 2.9, -1>, <0.8, 1.7, 1.2>, <0.5, 0.45, 0.3>, 2.6, 32)
object { DesertVulture scale 1.2 translate <2.9, 0.9, -0.7> }
object { DesertTumbleweed(0.9) translate <2.6, 0, -2.6> }
#for (Nth, 0, 6) object { Tuft(0.6, Khaki) translate <-4.6 + Nth * 0.42 + (Nth > 4) * 5.5, 0, -0.5> } #end

Hero() Lean(6, 0, 0) Look(-38, 4) Glance(-1) Mood(Worried) Hand(Right, <0.3, 1.0, 0.2>, Relaxed)
Hand(Left, <-0.45, 1.35, 0.3>, Spread) Actor(<0.2, 0, -1.55>, <1.0, 0, 1.2>)
