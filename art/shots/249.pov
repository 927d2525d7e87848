// Over his shoulder: he looks back, and cannot move. It stands taller than the ruins, still coming out of the hole,
// a black shape against clouds that the lightning lights behind it, bent where nothing bends and bending down to
// him with its jaws wide. The hole lights it from below, and its eye is the only warm thing in the night.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

Camera(<7, 1.3, -48>, <2, 12.6, 0>, 60)
RitualStorm(30) StormEye(0.86, 0.04, 50)
// The flash behind it, on the underside of the clouds.
Halo(InView(0.6, 0.3, 160), Azure, 70, 0.6) Halo(InView(0.62, 0.28, 150), Ice, 26, 0.45)
Halo(InView(0.26, 0.66, 170), Cobalt, 42, 0.6)
Reseed(3) Lightning(InView(0.95, -0.05, 150), InView(0.78, 0.62, 150), 2)
RitualSinkhole(<5, 0, 0>, 6, 34) Scrub(<-24, 0, -44>, <24, 0, -6>, 260)
Halo(<5, 1, 9>, Leaf, 12, 0.6)
object { Ruins() rotate y * -10 translate RitualMark(0.27, 64) }

#declare Nape = <1, 20, -2>;
CreatureLit(union {
    // Out of the hole, out to one side, and back: there is a kink in it where nothing should turn.
    CreatureBody(<6, -6, 2>, <16, 8, 6>, <-6, 12, 6>, Nape, 3, x)
    CreatureHead(Nape, <-0.5, -0.45, -0.75>, -16, 4.3, 0.8, 0.9, 0.12)
    // One hand grips the rim of the hole; the other is thrown up over the tower.
    CreatureArm(<1, 6, -1>, <-3, 0.5, -7>, <-4, 4, 0>, <-1.5, -1.2, -5>, 34)
    CreatureArm(<11, 10, 2>, <17, 22, -2>, <4, -2, 0>, <1.6, 4, -2>, 16)
}, <4, -0.5, -4>, 8, 1.7)

// The flash draws his edge, and the hole's light comes up his front.
#declare RimLight = <0.8, 1, 1.5>;
RobedHero() RitualUnhooded() Stand() Look(22, 30) Mood(Afraid * <0.8, 1, 1, 1, 0.4>)
Hand(Left, OnTrunk(<-0.2, -0.05, 0.06>), Relaxed) Hand(Right, OnTrunk(<0.21, -0.02, 0.12>), Spread)
Actor(RitualMark(0.2, 2.9), <4, 0, -10>)
