// The empty highway. The hero looks up it for traffic, and a vulture looks at him.
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<1.2, 1, -4.2>, <2.4, 1.65, 5>, 62)
DesertLight(Dawn, -70, 11) DesertSky(-12, 1, 0.45) DesertSun(0.24, 0.56, 13, Cream)
RoadCountry(DesertDust, -2) DesertSkyline(2.4) DesertLandmark(0.08, 17, 28, Orchid, Plum)
Featured(object { RoadWarning(Lettering("?", SansFont, 0.5)) rotate <0, 20, -4> translate <5.15, 0, 2.2> })
Featured(object { DesertVulture rotate y * 25 translate <5.33, 2.68, 2.15> })
object { RoadKill rotate y * 70 translate <0.9, 0.03, -0.5> }
Reseed(1)
object { DesertTumbleweed(0.8) translate <-0.7, 0.1, 2.5> }

Hero() Mood(Tired) Hand(Right, <0.12, 1.68, 0.16>, Relaxed) Elbow(Right, x)
Hand(Left, <-0.21, 1, 0.03>, Fist) Elbow(Left, -x)
Look(10, 0) Actor(<2.25, 0, -1.5>, <0.5, 0, -4>)
