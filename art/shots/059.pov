// The hero knocks at the shack on the hill, and the old man opens.
// Frames: 2
#include "kit/kit.inc"
#include "sets/hermitage.inc"

Camera(<-2.9, 1.5, -4.7>, <-0.35, 1.5, -1.8>, 62)
DesertLight(Noon, 165, 38) DesertSky(0, 1, 0.45)
HermitageHill(<100, 0, 22>) Hermitage((Frame - 1) * 80)

#if (Frame = 1)
    Hero() Lean(6, 0, 0) Hand(Right, <0.2, 1.5, 0.38>, Fist) Look(-45, 0) Actor(<-0.5, 0, -2.25>, <-2, 0, -1.7>)
#else
    Hero() Lean(-5, 0, 0) Hand(Right, <0.24, 1.3, 0.25>, Spread) Look(-20, -5)
    Mood(Talking) Actor(<-0.3, 0, -2.6>, <-2, 0, -2.6>)
    OldMan() Mood(Stern) Look(-6, 18) Glance(-1) Offer(Right) Actor(<-1.15, 0, -1.9>, <-1.9, 0, -4>)
#end
