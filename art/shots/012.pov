// The hitchhiker leans on the car's door and touches his hat. He knows something.
#include "kit/kit.inc"
#include "sets/road.inc"

TiltedCamera(<2.3, 1.32, 0>, <4, 1.36, 0>, 60, 4)
DesertLight(Dawn, -25, 14) DesertSky(70, 1, 0.5)
RoadCountry(DesertDust, 12) DesertSkyline(2.4)
RoadInCab(RoadSideWindow(), <0.62, 0.6, 0.55>)

Hitchhiker() Mood(Sly + <0.2, 0, 0, 0.2, 0.5>) Hips(<0, 0.8, -0.2>) Lean(50, 0, 0) Look(14, 44) CockHead(4) Glance(-0.7)
Hand(Left, <0.02, 1.02, 0.46>, Relaxed) Elbow(Left, <-1, -0.5, 0.5>)
Hand(Right, <0.25, 1.3, 0.5>, Relaxed) Elbow(Right, <0.6, -1, 0>)
Wear(object { Stetson(Charcoal, Bone) scale 1.05 translate y * 0.012 })
Actor(<3.85, 0.02, -0.1>, <0, 0, -0.1>)
