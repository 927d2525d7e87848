// The hero crouches at the grave of Corvin Plaskett.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.1, 0.8, 1.5>, <0.3, 0.78, 4>, 56)
Outdoors(Night, 125)
CemeteryYard(false) CemeteryFog(5.5) Mist(Cobalt, 12, 0.3)

union {
    CemeteryTablet(1.2, 1.4, Bone)
    object { Sigil(0.11) translate y * 1.17 }
    object { Lettering("CORVIN", SansFont, 0.13) translate y * 0.87 }
    object { Lettering("PLASKETT", SansFont, 0.115) translate y * 0.66 }
    object { CemeteryDate(0.55) translate y * 0.42 }
    Paint(Pitch) rotate <0, -6, 2> translate <-0.2, 0, 3.9>
}
CemeteryCandle(<-0.62, 0.1, 3.68>, 0.16) CemeteryCandle(<0.25, 0.1, 3.75>, 0.1)
Lamp(<0.1, 0.55, 3.1>, Lamplight * 0.9, 1)

Hero() Crouch() Hand(Right, <0.3, 0.85, 0.55>, Spread) Look(-10, 26) Mood(Worried) Glance(Right)
Actor(<1.15, 0, 3.85>, <-1, 0, 2>)
