// The plain again, later. The hero comes away from the ruins; the cactus field is still on the left.
#include "kit/kit.inc"
#include "sets/plain.inc"

Camera(<0, 1.2, -4.4>, <0.55, 1.75, 2>, 72)
DesertLight(Afternoon, 125, 28) DesertSky(40, 0.9, 0.5)
Plain()
object { DesertVulture translate y * 2.1 }

Hero() Walk(1) Mood(Worried) Look(18, 0) Glance(1) Actor(<1.5, 0, -1.9>, <0.3, 0, -5>)
