// Where the circus stood there is a ring of flat grass, a poster and one balloon.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TentAt(<4, 2.9, 9.5>), TentAt(<-1, 1.5, -6>), 64)
Outdoors(Morning, 110)
Town() Tent(TentGone)

Hero() Hand(Right, <0.17, 1.68, 0.02>, Relaxed) Elbow(Right, x) Look(-15, 0) Mood(Worried)
Actor(TownUnder(0.25, 1.12), TownUnder(0.8, 1.6))
#declare Knot = TownUnder(0.64, 0.92);
cylinder { Knot, Knot + <0.03, 0.3, 0>, 0.04 Paint(Umber) }
TownBalloon(Knot + y * 0.25, Knot + <0.1, 1.6, 0>, Scarlet)
object { TentPoster(Denim) scale 0.55 rotate <62, 270, 0> translate TownUnder(0.85, 0.93) + y * 0.25 }
