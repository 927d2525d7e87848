// The cactus field. The hero crouches between a red one, which reeks, and a blue one.
#include "kit/kit.inc"
#include "sets/plain.inc"

Camera(<0, 1.55, -2.7>, <0, 0.8, 0>, 60)
DesertLight(Noon, -130, 50) DesertSky(0, 2, 0.42)
PlainField()
Featured(object { PlainBarrels(Scarlet, Lemon) scale 1.25 translate <-0.98, 0, -0.3> })
Featured(object { PlainBarrels(PlainBlue, Chalk) scale 1.25 translate <1, 0, -0.3> })

Hero() Crouch() Mood(Worried) Look(-14, 30) Glance(-1) Hand(Left, <-0.42, 0.76, 0.42>, Pointing)
Actor(<0, 0, 0.1>, <0, 0, -3>)
