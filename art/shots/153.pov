// The gates at night: the hero at the lock; the gates swung open; the gates locked.
// Frames: 3
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<-0.7, 1, -5.2>, <0.1, 1.9, 0>, 66)
Outdoors(Night, 130) Moon(0.88, 0.14, 11)
#declare FaceLight = <0.45, 0.3, 0.24>;
CemeteryFront((Frame = 2 ? 62 : 0), 0)
CemeteryLantern(<1.84, 1.23, -0.58>, 1.2)
Spot(<1.6, 1.5, -1.6>, <-0.3, 1.2, 0>, Lamplight * 0.7, 2.4, 18)
CemeteryFog(2)

Hero()
#if (Frame = 2)
    CemeteryChain(<-0.7, 0.04, -0.5>, <0.2, 0.04, -0.2>, 0)
    object { CemeteryPadlock(true) rotate z * 20 translate <0.2, 0.28, -0.4> }
    Walk(1) Look(50, 0) Mood(Worried) Actor(<-0.2, 0, 0.1>, <2, 0, 4>)
#else
    CemeteryLocked(Left)
    Hips(y * 0.84) Lean(18, 0, 0) Mood(Sly)
    #if (Frame = 1) Carry() #else RestArms() Offer(Left) Look(45, 10) #end
    Actor(<-0.75, 0, -0.6>, <3, 0, -0.4>)
#end
