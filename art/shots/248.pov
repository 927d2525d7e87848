// He runs, still in the robe, and does not look back yet. Behind him it rears up out of the ruins and howls at the sky,
// black against the storm's eye and lit from the hole below.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

TiltedCamera(<-0.6, 0.8, -37.5>, <0.6, 5.2, -20>, 62, -6)
RitualStorm(30) StormEye(0.5, 0.1, 70)
RitualSinkhole(<7, 0, 10>, 5, 50) RitualRays(<7, 0, 12>, 5, 14) object { Ruins() translate <3, 0, -4> }
#declare Nape = <7.5, 16.5, 8>;
CreatureLit(union {
    CreatureHead(Nape, <-0.45, 0.45, -0.8>, 14, 5.6, 0.85, 0.9, 0.13)
    CreatureBody(<9, -3, 12>, <11, 7, 12>, <10, 14, 10>, Nape, 2.4, z)
    CreatureArm(<9, 9, 10>, <-3, 6, 2>, y * 4, <-3.4, -2.4, -2>, 20)
    CreatureArm(<10, 10, 10>, <15.5, 4.5, 2>, <1, 3, 0>, <0.6, -2.4, -2.4>, 26)
}, <6, 2, 4>, 9, 1.4)
RitualCaptive(1) Run(Right) Actor(RitualMark(0.62, 9), <-1, 0, -50>)
RitualCaptive(0) Run(Left) Actor(RitualMark(0.86, 7), <5, 0, -50>)
RobedHero() RitualUnhooded() Run(Left) Look(-14, 14) Mood(Afraid) Glance(Left) Actor(<-0.95, 0.1, -35.1>, <-1, 0, -38>)
