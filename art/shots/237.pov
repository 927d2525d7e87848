// His eyes stay shut. It hangs over his shoulder and breathes, in a loop.
// Frames: 6
#include "kit/kit.inc"
#include "sets/cave.inc"
#include "sets/creature.inc"

#declare Breath = (1 - cos((Frame - 1) * pi / 3)) / 2;
#declare Nape = <1.35, 1.36, 1.9> + <0, 0.04, -0.1> * Breath;

Camera(<0.2, 0.8, -1.5>, <0.25, 0.95, 0>, 56)
CaveLight() Cave()
CaveCaptive() CaveWince() Look(4 + Breath * 6, -4) CockHead(Breath * 7)
Actor(<-0.12, 0.04, -0.2>, <0.5, 0, -3>)

CreatureLit(union {
    CreatureHead(Nape, <-0.72, -0.16, -0.75>, 4, 0.72, 0.06 + Breath * 0.2, 0.75, 0.2 - Breath * 0.12)
    CreatureBody(<4, -1, 6>, <5, 2, 5>, <2.5, 1.8, 3.2>, Nape, 0.6, z)
    CreatureArm(<0, 3, 3>, <-0.62, 1.25, 0.25>, <-0.8, 0.3, 0>, <0.2, -0.25, -0.42>, 20 + Breath * 8)
}, <0.4, 0, 0>, 1.3, 0.6)
