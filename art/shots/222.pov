// He drives on through the night, and the moon watches him go.
#include "kit/kit.inc"
#include "sets/escape.inc"

Camera(<0.2, 2.6, -12.5>, <0.6, 3.9, 0>, 62)
DesertLight(Night, 5, 22) DesertSky(0, 0.9, 0)
EscapeNight() EscapeMoonEye(0.5, 0.29, 27)
DesertLandmark(0.1, 20, 28, Pitch, Ink) DesertLandmark(0.9, 15, 21, Pitch, Ink)

Featured(object { HeroCar(true) translate RoadLane })
Spot(RoadLane + <0, 2.2, 2.6>, RoadLane + z * 13, <4.4, 3, 0.6>, 12, 24)
#for (Side, Left, Right, 2) Halo(RoadLane + <Side * 0.78, 0.88, -2.5>, Scarlet, 0.5, 0.8) #end
Hero() Drive() RoadSeated(RoadLane, DriverSeat)
