// Night. The headlights of the car, whichever car it is, come from behind us and find the old cemetery on its
// hill; the road runs up into their light.
#include "kit/kit.inc"
#include "sets/road.inc"
#include "sets/cemetery.inc"

Camera(<0.2, 1.25, -16>, <0.3, 2.1, 0>, 58)
Outdoors(Night, -60) Moon(0.74, 0.18, 12)
CemeteryFront(0, 0)
#for (Side, Left, Right, 2)
    Spot(<Side * 0.75, 0.75, -18.5>, <Side * 0.3, 0.9, 0>, <0.95, 0.8, 0.5>, 15, 14)
    // The beams in the dust of the road.
    cone { <Side * 0.75, 0.75, -18.3>, 0.08, <Side * 1.6, 0.5, -2>, 2.2 Beam(<0.01, 0.009, 0.006>) }
#end
