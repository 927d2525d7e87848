// A poster praises the fortune teller, and the hero climbs toward her bead curtain.
#include "kit/kit.inc"
#include "sets/trailers.inc"

#declare Here = TrailerOfTeller;
Camera(TrailerAt(Here, <-1, 1.45, -4.7>), TrailerAt(Here, <-0.4, 1.8, 0>), 56)
TrailerDaylight(140)
TrailerPark()
object { TrailerTellerPoster() rotate y * -10 translate <-1.4, 0, -1.7> transform { Here } }

Hero() Walk(1) Foot(Right, <0.1, 0.2, 0.3>) Lean(8, -20, 0) Stretch(Right, 20, 10, Spread) Look(-60, 0) Glance(-1)
Actor(TrailerAt(Here, <0.45, 0, -1.15>), TrailerAt(Here, <-0.3, 0, -0.4>))
