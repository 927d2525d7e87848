// Where the circus stood there is a ring of flat grass, a poster and one balloon, beside the church.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(<20, 3.3, 11>, <12, 0.3, 31>, 80)
Outdoors(Morning, 110)
Town() Tent(TentGone)

Hero() Ponder(Right) Lean(3, 0, 0) Look(-10, -4) Mood(Calm)
Actor(TownUnder(0.42, 0.97), TentAt(<0, 0, 0>))
#declare Knot = TownUnder(0.7, 0.62);
cylinder { Knot, Knot + <0.03, 0.3, 0>, 0.04 Paint(Umber) }
TownBalloon(Knot + y * 0.25, Knot + <0.1, 1.6, 0>, Scarlet)
object { TentPoster(Denim) scale 0.55 rotate <62, 270, 0> translate TownUnder(0.85, 0.93) + y * 0.25 }
