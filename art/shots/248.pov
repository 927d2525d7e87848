// He runs, and does not look back yet. Something is standing up out of the ruins.
#include "kit/kit.inc"
#include "sets/ritual.inc"

// The second captive wears teal, so that no one takes him for the stranger in the blue suit.
#macro RitualCaptive(_number)
    #if (_number = 3)
        RitualSacked()
    #else
        Extra(_number * 3 + 3)
        #declare TopColor = (_number ? Teal : Salmon);
        #declare HairColor = Umber;
    #end
    Mood(Afraid)
#end
#include "sets/creature.inc"

TiltedCamera(<-0.3, 1.3, -36>, <0, 1.7, -33>, 62, -8)
RitualStorm(30) RitualVortex(0.7, 0.3, 85)
RitualSinkhole(<9, 0, 12>, 5, 50) RitualRays(<9, 0, 14>, 6, 16) object { Ruins() translate <3, 0, -4> }
CreatureLit(union {
    CreatureBody(<12, -2, 14>, <6, 14, 14>, <26, 16, 12>, <19, 42, 6>, 2, z)
    CreatureArm(<16, 18, 12>, <1, 20, 4>, y * 4, <-3.4, -2.4, -2>, 20)
}, <9, 1, 8>, 2, 0.1)
RitualCaptive(1) Run(Right) Actor(RitualMark(0.6, 8), <-1, 0, -50>)
RitualCaptive(0) Run(Left) Actor(RitualMark(0.86, 6.5), <5, 0, -50>)
Hero() Run(Left) Look(-14, 14) Mood(Afraid) Glance(Left) Actor(<-0.62, 0.1, -34.1>, <-1, 0, -38>)
