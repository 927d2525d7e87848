// The clown is happy. He waves a glove brown with chocolate, the box in his lap; his bottle of booze stands
// on the dressing table, ready to go with the hero.
#include "kit/kit.inc"
#include "sets/trailers.inc"

TiltedCamera(<-0.4, 1.15, -1.5>, <0.06, 1.2, 0.4>, 49, -5)
TrailerClownRoom(true)
Spot(<-1.2, 2, -0.8>, <0, 1, 0.3>, <0.3, 0.28, 0.22>, 2.5, 35)

// A smile wide enough to show through the paint.
#macro Smile(_thickness, _out)
    union {
        #for (_along, -1, 1, 0.1)
            sphere {
                <_along * 0.078, -0.088 + _along * _along * 0.052, 0.098 + _out - _along * _along * 0.015>,
                _thickness * (1 - _along * _along * 0.6)
            }
        #end
    }
#end
Clown() Sit(0.48) Lean(0, 0, 6) Look(6, 12) CockHead(6) Mood(Happy * <1.4, 0, 2, 1, 0>)
Wear(union {
    object { Smile(0.03, 0) Glow(Scarlet) }
    object { Smile(0.016, 0.022) Glow(Peat) }
})
Hand(Right, <0.44, 1.2, 0.14>, Spread) Elbow(Right, <1, -1, 0>)
Hold(Right, object { BareHand(Spread) rotate <-80, 90, 0> scale 1.35 translate <0, -0.1, 0.03> Paint(Sienna) })
Hand(Left, <-0.3, 0.8, 0.26>, Fist)
Hold(Left, object { TrailerOpenChocolates rotate <-30, 180, 0> translate y * 0.07 })
Actor(<0, 0, 0.35>, <-0.3, 0, -2>)
Featured(object { Booze scale 1.25 rotate z * 8 translate <-0.7, 0.895, 0.84> })
