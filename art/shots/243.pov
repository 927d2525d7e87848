// The caravan rolls on. The hero rides on the last steps with the rabbit, and watches the road behind.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<1.35, 1.35, -3.9>, <1.45, 1.8, 0>, 70)
DesertLight(Dawn, 135, 14) DesertSky(30, 1, 0.45) DesertSun(0.86, 0.42, 9, Cream)
DesertFloor(DesertDust, 0.9) DesertSkyline(2.2) Scrub(<7, 0, 0>, <30, 0, 24>, 120)

// The track bends away to the right, in a circle.
#declare Hub = <26, 0, 0>;
#macro OnTrack(_turn) transform { translate -Hub rotate y * _turn translate Hub } #end
#for (Rut, -1, 1, 2) torus { Hub.x + Rut * 1.38, 0.16 scale <1, 0.1, 1> translate Hub Paint(Sienna) } #end
TrailerMagician()
object { TrailerElephant() OnTrack(27) }
object { TrailerClown() OnTrack(40) }
object { TrailerTeller() OnTrack(53) }
object { TrailerAcrobats() OnTrack(66) }
object { TrailerTruck() OnTrack(83) }
DesertBird(0.66, 0.16, 12, 0.5) DesertBird(0.76, 0.22, 8, -0.5)
object { DesertAgave(0.9, Pine) translate <3.9, 0, 0.4> }
object { DesertSkull rotate y * 30 translate <3.2, 0, 2.4> }

Hero() Sit(0.6) Lean(10, 0, 0) Look(-8, 4) CockHead(-6) Mood(Happy * <1, 1, 1, 1.5, 0>)
Hand(Right, <0.38, 1.05, 0.2>, Fist) Hold(Right, TrailerBroom)
Actor(<0, 0.02, -0.35>, <0.6, 0, -3>)
Featured(object { TrailerRabbit scale 1.2 translate <0.42, 0.6, -0.3> })
