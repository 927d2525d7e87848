// Hat in hand, the magician confesses.
#include "kit/kit.inc"
#include "sets/trailers.inc"

#declare Here = TrailerOfMagician;
Camera(TrailerAt(Here, <1.1, 1.55, -4.2>), TrailerAt(Here, <0.2, 1.52, -1.5>), 44)
TrailerDaylight(150)
TrailerPark()

Magician() Bareheaded() Lean(8, 0, 4) Look(18, 0) CockHead(-10) Glance(1) Mood(Worried)
Hand(Left, <-0.1, 1.24, 0.19>, Spread) Elbow(Left, <-1, -1, 0>)
Hand(Right, <0.33, 1.08, 0.2>, Relaxed) Elbow(Right, -y)
Actor(TrailerAt(Here, <0.78, 0, -2>), TrailerAt(Here, <1, 0, -4>))
Featured(object { TrailerHatAndRabbit rotate y * -25 translate <0.45, 1.12, -2.22> transform { Here } })

Hero() CrossArms() Lean(-4, 0, 0) Look(-15, 0) Glance(-1) Mood(Sly)
Actor(TrailerAt(Here, <-0.02, 0, -2.45>), TrailerAt(Here, <1.5, 0, -3.4>))
