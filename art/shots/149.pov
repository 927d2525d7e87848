// Night. The headlights find the old cemetery on its hill.
#include "kit/kit.inc"
#include "sets/road.inc"
#include "sets/cemetery.inc"

Camera(<0.4, 1.5, -17>, <0.4, 2, 0>, 60)
Outdoors(Night, -60) Moon(0.72, 0.2, 12)
CemeteryFront(0, 0)
Spot(<0, 1, -17>, <0, 0.6, 0>, <1.3, 1.05, 0.6>, 15, 17)
RoadInCab(union { RoadDashboard(-20, 10) RoadWheel(false) translate y * -0.04 }, <0.4, 0.45, 1.1>)
