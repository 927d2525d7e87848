// The sedan swings out of the desert onto the highway, with its dust and the rising sun behind it.
#include "kit/kit.inc"
#include "sets/road.inc"

TiltedCamera(<-1.6, 1.15, 4.9>, <2.3, 1.05, 0>, 60, -7)
DesertLight(Dawn, 60, 12) DesertSky(125, 1.1, 0.45) DesertSun(0.14, 0.46, 17, Cream)
RoadCountry(DesertDust, 9) DesertSkyline(2.4)
DesertDustTrail(<1, 0, -2.2>, <5, 0, -16>, 3.2, Peach, Clay)
DesertDustTrail(<3, 0, -2.4>, <16, 0, -12>, 3.2, Peach, Clay)

Featured(object { DustyHeroCar(true, 0.42) translate RoadLane })
Hero() Drive() Mood(Sly) Lean(6, 0, -10) Look(-22, 0) Hand(Left, <-0.5, 0.78, 0.3>, Relaxed) Elbow(Left, -x)
RoadSeated(RoadLane, DriverSeat)
