// They drive into the sunrise, and he smiles at last. Neither of them has looked in the trunk.
#include "kit/kit.inc"
#include "sets/escape.inc"

TiltedCamera(<1.3, 1.6, -6.4>, <1.72, 1.17, 0>, 40, 4)
DesertLight(Dawn, 25, 12) DesertSky(4, 1.5, 0.48) DesertSun(0.5, 0.33, 34, Cream)
RoadCountry(DesertDust, -2) DesertSkyline(2.2)
DesertLandmark(0.1, 22, 36, Orchid, Plum)

#declare FaceLight = <0.62, 0.42, 0.18>;
Featured(union { WomanCar(true) EscapeStowaway() translate RoadLane })
Woman() Drive() Look(78, 0) Lean(3, 22, 0) Mood(Worried) Wear(RoadSmoke) RoadSeated(RoadLane, DriverSeat + y * 0.14)
Hero() Ride() Mood(Happy) Lean(-6, -25, 0) Look(-90, 6) Stretch(Right, 80, 40, Spread)
RoadSeated(RoadLane, PassengerSeat + y * 0.14)
