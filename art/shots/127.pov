// The clown is happy. He holds out his bottle of booze to the hero and waves a glove brown with chocolate, the
// box open in his lap.
#include "kit/kit.inc"
#include "sets/trailers.inc"
#include "kit/items.inc"

TiltedCamera(<-0.25, 1.1, -1.45>, <0.02, 1.0, 0.4>, 52, -4)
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
#declare Seat = <0, 0, 0.35>;
#declare Toward = <-0.25, 0, -2>;
Clown() Sit(0.48) Lean(4, -6, 4) Look(-4, 10) CockHead(-6) Mood(Happy * <1.4, 0, 2, 1, 0>)
Wear(union {
    object { Smile(0.03, 0) Glow(Scarlet) }
    object { Smile(0.016, 0.022) Glow(Peat) }
})
// The bottle comes out at arm's length, toward us.
Hand(Right, <0.3, 1.0, 0.5>, Fist) Elbow(Right, <1, -1, 0>)
Hold(Right, object { ItemBooze scale 1.15 rotate <0, 200, -8> translate <0, -0.1, 0> })
// The other glove, brown to the wrist, waves.
Hand(Left, <-0.42, 1.3, 0.14>, Spread) Elbow(Left, <-1, -1, 0>)
Hold(Left, object { BareHand(Spread) scale <-1, 1, 1> rotate <-80, -90, 0> scale 1.35 translate <0, -0.1, 0.03> Paint(Sienna) })
Actor(Seat, Toward)
object { TrailerOpenChocolates rotate <-20, 0, 0> translate <0.02, 0.62, 0.12> }
