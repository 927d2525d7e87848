// The hitchhiker walks off into the sunrise, where there is nothing.
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<3.4, 1.3, -1>, <14, 1.2, 2.6>, 56)
DesertLight(Dawn, 78, 8) DesertSky(78, 1, 0.38) DesertSun(0.6, 0.42, 26, Cream)
RoadCountry(DesertDust, 12) DesertSkyline(2.2) DesertLandmark(0.2, 18, 30, Orchid, Plum)
DesertBird(0.52, 0.14, 12, 0.6) DesertBird(0.72, 0.2, 9, -0.4)

DesertFence(<7, 0, 0.9>, <0.5, 0, 1.3>, 5)
object { DesertSkull rotate y * 100 translate DesertSpot(0.84, 0.86) }
object { DesertAgave(0.7, Pine) translate DesertSpot(0.96, 1.02) }
#for (Step, 0, 9)
    object {
        Ellipsoid(<5.4 + Step * 0.42, 0, -0.3 + Step * 0.09 + mod(Step, 2) * 0.2>, <0.13, 0.01, 0.055>) Paint(Walnut)
    }
#end
Hitchhiker() Walk(1) Hand(Right, <0.42, 1.75, 0.05>, Spread)
Trim(object { RoadBindle scale 0.7 rotate y * 90 translate <0, 0.25, -0.27> })
Actor(<10.4, 0, 0.72>, <20, 0, -3>)
