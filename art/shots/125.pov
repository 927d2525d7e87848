// The clown's trailer stands open. Its door is a mouth.
#include "kit/kit.inc"
#include "sets/trailers.inc"

#declare Here = TrailerOfClown;
TiltedCamera(TrailerAt(Here, <1.2, 0.9, -5.2>), TrailerAt(Here, <0.2, 2.05, 0>), 72, 5)
TrailerDaylight(235)
TrailerPark()
union {
    BothSides(object { Limb(<0.1, 0.07, 0>, 0.07, <0.22, 0.11, -0.45>, 0.12) Gloss(Scarlet) })
    scale 1.3 translate <-1.35, 0, -0.5> transform { Here }
}

Hero() Walk(-1) Lean(-6, 0, 0) RestArms() Look(-45, 16) Mood(Worried)
Actor(TrailerAt(Here, <1.7, 0, -2.2>), TrailerAt(Here, <0, 0, -1.2>))
