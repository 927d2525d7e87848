// A man in a red jacket waits in a gray line that winds away over a dune. The man behind him looks at us too.
#include "kit/kit.inc"
#include "sets/line.inc"

Camera(<0.62, 1.8, -2.15>, <0.3, 1.66, 0>, 60)
DesertLight(Dawn, 112, 12) DesertSky(-6, 0.72, 0.5)
LineDesert() LineCrowd(2, 105) LineRope(1, 23, Right)
DesertLandmark(0.86, 17, 27, Orchid, Plum)
DesertBird(0.62, 0.1, 11, 0.6) DesertBird(0.71, 0.17, 8, -0.4)

LineWaiter(4) Stand() Lean(4, 0, -8) Look(-22, 3) Glance(-0.5) Actor(LinePlace(1) - x * 0.15, <-0.8, 0, -3>)

Hero() Mood(Worried) Look(-24, 6) CockHead(5) Glance(-0.6)
Hand(Right, <0.15, 1.24, 0.28>, Fist) Hold(Right, LineTicket)
Actor(<-0.13, 0, -0.5>, <-0.1, 0, -3>)
