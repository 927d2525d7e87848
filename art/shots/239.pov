// He runs. Behind him the poles go down, and something feels for the rim.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

TiltedCamera(<-1, 1.7, -10>, <0, 1.7, 0>, 62, 6)
RitualStorm(60) StormEye(0.68, 0.25, 105)
RitualSinkhole(<2, 0, 0>, 3, 13)
object { Ruins() translate <-13, 0, 20> }
#for (_pole, 0, 2)
    Featured(object {
        RitualStake(_pole) rotate <-10, 0, -8 - _pole * 7> translate <_pole * 0.9 - 2, -_pole * 0.3, _pole * 0.3 - 1>
    })
#end
CreatureLit(union {
    CreatureArm(<2.5, -1, 0>, <3.4, 3.9, -1>, <1.3, 0, 0>, <-1.7, 0.9, -0.9>, 22)
    CreatureArm(<1.5, -1, 0>, <1.6, 0.9, -3.6>, <0, 1.5, 0>, <-0.7, -0.2, -1.5>, 26)
}, <0, 1.5, -6>, 2.6, 0.8)
Hero() Run(Left) Mood(Afraid) Look(-20, 14) Glance(Left) Actor(RitualMark(0.2, 2.8) + y * 0.3, <-5, 0, -11>)
