// The acrobats' trailer stands open, between their washing and the muzzle of their cannon.
#include "kit/kit.inc"
#include "sets/trailers.inc"

#declare Here = TrailerOfAcrobats;
Camera(TrailerAt(Here, <0.6, 1.3, -5.9>), TrailerAt(Here, <0.65, 2.55, 0>), 64)
TrailerDaylight(175)
TrailerPark()
union {
    object { Wire(<1.2, 2.8, 0.4>, <6, 3, 0.6>, 0.1, 0.015) Paint(Umber) }
    #for (Index, 0, 2) object { TrailerLeotard scale 1.2 rotate z * 8 translate <1.9 + Index * 0.7, 2.78, 0.45> } #end
    object { TrailerCannon(14) rotate y * -112 translate <4.2, -0.25, -0.7> }
    transform { Here }
}

Hero() RubNeck(Left) Lean(-6, 0, 0) Look(20, 24) Actor(TrailerAt(Here, <-0.4, 0, -1.8>), TrailerAt(Here, <1, 0, -1.6>))
