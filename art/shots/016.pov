// Through the windshield: she watches the road, and he watches her. Nobody says a word.
#include "kit/kit.inc"
#include "sets/road.inc"

TiltedCamera(<1.6, 1.27, 1.45>, <1.7, 1.22, -0.2>, 50, -3)
DesertLight(Dawn, 25, 13) DesertSky(180, 1.2, 0.48)
RoadCountry(DesertDust, -2) DesertSkyline(2)
object { WomanCar(false) translate RoadLane }
object { Cushion(<1.6, 1.39, 0.47>, <1.8, 1.45, 0.5>, 0.4) Gloss(Slate) }

Woman() Drive() Look(6, 3) Wear(RoadSmoke) RoadSeated(RoadLane, DriverSeat + <0.03, 0.02, 0>)
Hero() Ride() CrossArms() Mood(Worried) Look(-12, 0) Glance(-1) RoadSeated(RoadLane, PassengerSeat - x * 0.05)
