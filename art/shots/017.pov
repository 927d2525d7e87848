// The welcome sign of Kelvarre, and the town itself down the road.
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<3.9, 1.3, 0.5>, <5.2, 2.15, 9>, 58)
DesertLight(Dawn, 150, 14) DesertSky(-8, 1, 0.45)
RoadCountry(DesertDust, -2) DesertSkyline(1.6)
object { RoadFarTown(Orchid, Lemon) translate <-14, 0, 250> }
Featured(object { RoadWelcome() rotate y * 20 translate <6.55, 0, 8.2> })
object { DesertVulture translate <8.45, 3.35, 7.55> }
Reseed(4)
object { DesertPear(1, Moss, Rose) translate <7.1, 0, 5.4> }
object { DesertAgave(0.8, Petrol) translate <5, 0, 7.2> }
