// The guard locks the gates: he winds the chain, lifts the padlock, and turns around with the key.
// Frames: 3
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<-0.7, 1.4, -2.7>, <0.2, 1.35, 0>, 52)
Outdoors(Morning, 215)
CemeteryFront(0, 100)

Guard()
#if (Frame < 3)
    object { CemeteryWoundChain }
    #if (Frame = 2) object { CemeteryPadlock(true) translate <0.02, 1.42, -0.22> } #end
    Lean(8, 0, 0) Hand(Right, <0.2, 1.25, 0.45>, Fist) Hand(Left, <0.05, 1.15, 0.46>, Fist) Look(-20, -10)
    Actor(<0.68, 0, -0.42>, <-3, 0, -0.6>)
#else
    CemeteryLocked(Left)
    HandsOnHips() Hand(Right, <0.3, 1.45, 0.25>, Fist) Elbow(Right, -y) Mood(Shouting)
    Hold(Right, object { Key(Lemon) scale 1.9 rotate z * 80 translate y * 0.04 })
    Actor(<0.72, 0, -0.45>, <-1.6, 0, -2.7>)
#end
