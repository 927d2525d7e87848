// The town lies on its face. He lifts his, and sees what looks over the rim.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

Camera(<-1.6, 0.75, -9>, <0.4, 1.7, 0>, 60)
RitualStorm(40) StormFlash(0.55, 0.3, 62)
RitualSinkhole(<1.2, 0, 1.5>, 3.4, 13)
object { Ruins() translate <-16, 0, 22> }
#for (_n, 0, 3)
    #declare Place = RitualMark(0.3 + _n * 0.2, 6.2 + _n * 0.3);
    RitualCultist(_n) #declare Stature = 0.8; RitualPose(RitualBowing, 0) Actor(Place, Place + <0.8, 0, 3>)
#end

// Only the top of it clears the rim: the eye and its crown of horns. The rest is still down there.
#declare Nape = <1.6, -1.2, 4.6>;
CreatureLit(union {
    CreatureHead(Nape + <0, 2.1, -0.6>, <-0.25, -0.2, -1>, -4, 2.1, 0.35, 0.85, 0.12)
    CreatureBody(<2.5, -6, 5>, <2.5, -3, 6>, <2, -1, 5.5>, Nape, 1.1, z)
    CreatureArm(<-0.6, -1, 3.4>, <-2.1, 0.35, 0.3>, <-0.5, 2.6, 0>, <-0.6, -0.4, -1.8>, 30)
    CreatureArm(<3.4, -1, 3>, <4.2, 0.35, 0.2>, <1, 1.8, 0>, <0.2, -0.4, -2>, 30)
}, <1.2, -0.6, 0.4>, 4.5, 0.8)

Hero() Prostrate() Hips(<0, 0.3, -0.2>) Lean(62, 0, 0) Look(26, -34)
Hand(Left, <-0.24, 0.03, 0.62>, Spread) Hand(Right, <0.24, 0.03, 0.62>, Spread) Mood(Afraid * <1, 1, 1, 1, 0.6>)
#declare ReptileEyes = true;
Actor(RitualMark(0.27, 3.3), RitualMark(0.9, 3.6))
