// He runs toward us, still in the robe, and does not look back. Whatever has come up is behind him and out of the
// picture: only its light, green out of the holes, and the stones it throws up.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<-0.6, 0.8, -37.5>, <0.6, 5.2, -20>, 62, -6)
RitualStorm(30) StormEye(0.5, 0.1, 70)
RitualSinkhole(<7, 0, 10>, 5, 50) RitualRays(<7, 0, 12>, 5, 18) object { Ruins() translate <3, 0, -4> }
Halo(<7, 3, 12>, Leaf, 16, 0.7) Halo(<7, 1, 12>, Venom, 6, 0.5)
Reseed(48) RitualDebris(<7, 4, 11>, 7, 22, 0.9)
#declare RimLight = <0.4, 1.1, 0.5>;
RitualCaptive(1) Run(Right) Actor(RitualMark(0.62, 9), <-1, 0, -50>)
RitualCaptive(0) Run(Left) Actor(RitualMark(0.86, 7), <5, 0, -50>)
RobedHero() RitualUnhooded() Run(Left) Look(-14, 14) Mood(Afraid) Glance(Left) Actor(<-0.95, 0.1, -35.1>, <-1, 0, -38>)
