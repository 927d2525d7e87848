// Over the dashboard, with the fuel needle on E: a hitchhiker at the side of the road.
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<1.5, 1.2, 0>, <2.1, 0.95, 10>, 60)
DesertLight(Dawn, -75, 12) DesertSky(-5, 1.1, 0.45) DesertSun(0.38, 0.43, 13, Cream)
RoadCountry(DesertDust, -12) DesertSkyline(2.4) DesertLandmark(0.2, 16, 26, Orchid, Plum)
RoadInCab(union { RoadDashboard(30, -75) RoadWheel(true) }, <1, 0.8, 0.7>)

object { RoadBindle translate <4.6, 0, 6.4> }
Hitchhiker() Lean(0, 0, -5) Stretch(Right, 85, 5, ThumbUp) Actor(<3.9, 0, 6.1>, <2.6, 0, 0>)
