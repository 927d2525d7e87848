// He looks back, still in the robe, and it looks back at him. From the front it is the town's sign: one eye over three
// jaws. The hole lights its jaws from below; the rest of it is lost in the dark.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

Camera(<0.4, 0.7, -29>, <0, 8, 0>, 64)
RitualStorm(30) StormEye(0.16, 0.1, 55)
RitualSinkhole(<11, 0, 0>, 5, 32)
object { Ruins() translate <-30, 0, 24> }

#declare Nape = InView(0.45, 0.29, 16.5);
CreatureLit(union {
    CreatureHead(Nape, <-0.08, -0.85, -0.8>, 7, 2.3, 0.56, 0.8, 0.13)
    CreatureBody(<9, -1, 0>, <22, 8, 2>, <7, 23, 2>, Nape, 1.8, x)
    CreatureArm(<0, 11, -3>, InView(0.13, 0.3, 15), <-0.3, 1.8, 0>, <0.2, -2.2, -1.6>, 20)
    CreatureArm(<5, 11, -4>, InView(0.74, 0.52, 14), <0.6, 1.8, 0>, <-0.5, -1.7, -1.5>, 22)
}, <1, 3, -13>, 5, 0.45)

#declare RimLight = <1, 1.6, 1>;
RobedHero() RitualUnhooded() Walk(0.7) Lean(-10, 0, 0) Look(0, 34)
Stretch(Left, -80, -55, Spread) Stretch(Right, 80, -50, Spread)
Actor(RitualMark(0.4, 5.5), <1, 0, -12>)
