// Through the windshield: a hobo has run up to the car, with a warning on a piece of cardboard.
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<1.5, 1.25, 0>, <1.5, 1.3, 10>, 60)
DesertLight(Noon, -140, 50) DesertSky(0, 1, 0.42)
RoadCountry(DesertSand, 10) DesertSkyline(2.4)
object { RoadFarTown(Mauve, Plum) translate <-55, 0, 200> }
RoadInCab(union { RoadDashboard(-70, 10) RoadWheel(false) translate y * -0.04 }, <1, 0.95, 0.85>)

#declare Placard = union {
    box { <-0.42, -0.27, 0>, <0.42, 0.27, 0.01> Paint(Sand) }
    object { Lettering("LIZARD", SansFont, 0.135) rotate z * 3 translate y * 0.12 }
    object { Lettering("MEN!!", SansFont, 0.16) rotate z * -4 translate -y * 0.11 Paint(Blood) }
    Paint(Peat)
}
Featured(object { Placard rotate z * -9 translate <2.04, 1.44, 1.88> })
Hobo() Lean(22, 0, 6) Look(0, 18) CockHead(10) Hand(Left, <-0.45, 1.15, 0.36>, Fist)
Hand(Right, <0.45, 1.4, 0.6>, Spread)
Actor(<1.35, 0, 2.15>, <1.4, 0, 0>)
