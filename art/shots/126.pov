// The clown weeps on his trunk, with a bottle for company.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0.25, 1.15, -1.6>, <0, 1.15, 0.4>, 46)
TrailerClownRoom(false)
Spot(<1.2, 2, -0.8>, <0, 0.9, 0.3>, <0.42, 0.38, 0.36>, 2.5, 28)

Clown() Sit(0.48) Lean(12, 0, -5) Look(-4, 20) CockHead(-10)
Wear(BothSides(union {
    Limb(<0.06, -0.01, 0.105>, 0.008, <0.075, -0.07, 0.095>, 0.012)
    #for (Drop, 1, 4) sphere { <0.08 + Drop * 0.05, 0.02 + Drop * 0.03 - Drop * Drop * 0.014, 0.12>, 0.013 } #end
    Glow(Ice)
}))
Hand(Right, <0.36, 0.92, 0.24>, Fist) Hold(Right, object { Booze rotate z * 15 translate <0, 0.06, -0.02> })
Hand(Left, <-0.3, 1.08, 0.22>, Fist) Elbow(Left, <-1, -1, 0>)
Hold(Left, cone { <0, 0, 0.03>, 0.02, <0, -0.2, 0.06>, 0.06 Tiles(Rose, Chalk, 0.04) })
Actor(<0, 0, 0.35>, <0.1, 0, -2>)
