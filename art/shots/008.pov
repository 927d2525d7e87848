// The old warehouse, more rust than wall. The hero stands at the open door, beside it the board of tools with
// a pair of keys on it.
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

Hero() HandInPocket(Left) Lean(4, 0, 0) Look(-30, 2) Glance(Right * 0.5) Mood(Calm)
Hand(Right, <0.3, 1.38, 0.3>, Spread) Elbow(Right, <1, -1, 0>) Actor(<-1.3, 0, -1.15>, <2.0, 0, 1.0>)
