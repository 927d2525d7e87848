// The mirror: the hero's eyes, and far behind him, over the dark road, a light no bigger than a match.
#include "kit/kit.inc"
#include "sets/escape.inc"

// What the mirror shows: the dark road behind, the town's low outline, and over it one spark no bigger than a match.
#macro EscapeReflection()
    box {
        <-1, -0.35, 0.1>, <1, 0.35, 0.11>
        texture {
            pigment {
                gradient y scale 0.7 translate y * -0.35
                color_map { [0.3 color Denim] [0.55 color Midnight] [1 color Ink] }
            }
            finish { ambient 0 diffuse 0 emission 1 }
        }
    }
    #for (_n, 0, 5)
        sphere { <-0.05 + _n * 0.16, 0.05 + mod(_n * 7, 5) * 0.05, 0.095>, 0.008 scale <1, 1, 0.1> Glow(Ice) }
    #end
    object { RoadFarTown(Ink, Ink) scale <0.005, 0.005, 0.001> translate <0.53, -0.147, 0.08> }
    union {
        sphere { 0, 0.013 } cone { 0, 0.013, y * 0.045, 0 }
        scale <1, 1, 0.1> translate <0.47, -0.128, 0.075> Glow(Chalk)
    }
    object { Ellipsoid(<0.47, -0.115, 0.078>, <0.016, 0.032, 0.001>) Glow(Amber * 0.8) }
    box { <-1, -0.35, 0.07>, <1, -0.145, 0.08> Glow(Pitch) }
    triangle { <0.42, -0.145, 0.06>, <0.05, -0.35, 0.06>, <0.75, -0.35, 0.06> Glow(Slate * 0.6) }
#end

Camera(<1.5, 1.2, 0>, <1.5, 2.3, 10>, 60)
DesertLight(Night, -60, 35) DesertSky(0, 1, 0.4)
EscapeNight()
Spot(<1.7, 1.6, 1>, <1.5, 0, 11>, <2.2, 1.5, 0.35>, 10, 24)
RoadInCab(union { RoadDashboard(55, -40) translate y * -0.175 }, <0.4, 0.45, 1.1>)
RoadInCab(object { EscapeMirror() scale 0.4 rotate z * 2 translate <0.02, 0.14, 0.9> }, <0.7, 0.85, 0.8>)
