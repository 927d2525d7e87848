// He has fallen into the cave and shut his eyes. In the second frame, something else opens one.
// Frames: 2
#include "kit/kit.inc"
#include "sets/cave.inc"
#include "sets/creature.inc"

Camera(<0.3, 0.8, -2.5>, <0.7, 0.95, 1>, 66)
CaveLight() Cave() CaveShaft()
CaveCaptive() CaveWince() Look(Frame * 14 - 10, -4) Actor(<-0.1, 0, -0.3>, <0.9, 0, -3>)

#if (Frame = 2)
    CreatureLit(union {
        CreatureHead(<2.6, 2.1, 7>, <-0.5, -0.4, -1>, 10, 1.25, 0.1, 0.5, 0.12)
        CreatureArm(<4, 2, 8>, <2.6, 0.6, 2.4>, <0.6, 1.4, 0>, <-0.6, 0, -1.4>, 22)
    }, <1.5, 0.3, 1>, 1.3, 0.04)
#end
