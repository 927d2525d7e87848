// The town lies on its face. He lifts his, and sees what looks over the rim.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

Camera(<0, 1.15, -10>, <0, 1.8, 0>, 62)
RitualStorm(40) RitualVortex(0.66, 0.3, 150)
RitualSinkhole(<2, 0, 2>, 3.4, 13)
object { Ruins() translate <-16, 0, 22> }
#for (_n, 0, 3)
    #declare Place = RitualMark(0.96 - _n * 0.19, 4.6 + _n * 0.25);
    RitualCultist(_n) #declare Stature = 0.8; RitualPose(RitualBowing, 0) Actor(Place, Place + <-3, 0, 0.6>)
#end

#declare Nape = InView(0.7, 0.3, 10.6);
CreatureLit(union {
    CreatureHead(Nape, <-0.8, -0.36, -0.7>, -6, 1.5, 0.24, 0.8, 0.14)
    CreatureBody(<2.5, -2, 2>, <6, 1, 3>, <7, 6, 4>, Nape, 1.1, z)
    CreatureArm(<0, -1, 2>, <-4, 1.3, 0.5>, <-0.5, 3.2, 0>, <-1, -0.5, -1.8>, 28)
    CreatureArm(<3, -1, 1>, <4.6, 1.3, -1.4>, <1, 1.4, 0>, <-0.3, -0.5, -2>, 28)
}, <0, 0.3, -2.6>, 4, 1)

Hero() Kneel() Lean(24, 0, 0) Look(4, 34) Mood(Afraid * <1, 1, 1, 1, 0.6>) RestArms()
#declare ReptileEyes = true;
Actor(RitualMark(0.1, 1.7), <3, 0, -10.6>)
