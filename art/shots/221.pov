// The mirror: the hero's eyes, and far behind him a light no bigger than a match.
#include "kit/kit.inc"
#include "sets/escape.inc"

Camera(<1.5, 1.2, 0>, <1.5, 2.3, 10>, 60)
DesertLight(Night, -60, 35) DesertSky(0, 1, 0.4)
EscapeNight()
Spot(<1.7, 1.6, 1>, <1.5, 0, 11>, <2.2, 1.5, 0.35>, 10, 24)
RoadInCab(union { RoadDashboard(55, -40) translate y * -0.175 }, <0.4, 0.45, 1.1>)
RoadInCab(object { EscapeMirror() scale 0.4 rotate z * 2 translate <0.02, 0.14, 0.9> }, <0.7, 0.85, 0.8>)
