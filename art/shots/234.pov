// Seen from above: the ground opens under his own pole.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<1.3, 3.3, 1.3>, <1.05, 0.9, 2.7>, 68, 14)
RitualStorm(-60)
RitualSinkhole(RitualHeroPlace, 1.5, 6)
Hero() Bound() Look(0, 38) Mood(Afraid) Foot(Left, <-0.2, 0.3, 0.4>) Foot(Right, <0.25, 0.1, 0.1>)
Featured(union {
    object { Figure() rotate y * 180 translate z * -0.22 } object { RitualPole }
    rotate <14, 0, 10> translate RitualPoles[2] - z * 0.3
})
RitualDebris(RitualHeroPlace - y * 1.6, <1.2, 1.8, 1.2>, 22, 0.35)
