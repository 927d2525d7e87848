// The morgue. The sheriff takes hold of the freezer's handle; in frame 2 the drawer is out, and empty.
// Frames: 2
#include "kit/kit.inc"
#include "sets/police.inc"

// From the right of the drawers, so that the gurney by the door stays out of the frame: the only body in the
// picture is the one that is not there.
Camera(<0.55, 1.72, -2.25>, <0.02, 1.12, 0.7>, 52)
PoliceMorgue((Frame = 1 ? 0 : 1.5))
#declare FaceLight = <0.2, 0.12, 0.1>;

Sheriff()
#if (Frame = 1)
    Lean(6, 0, 6) Hand(Right, <0.52, 0.93, 0.12>, Fist) Hand(Left, <-0.21, 0.98, 0.05>, Fist) Look(-35, 4)
    Actor(<0.62, 0, 0.5>, <-1, 0, -0.6>)
#else
    Lean(10, 0, 0) RestArms() Offer(Right) Hand(Left, <-0.24, 1.62, 0.12>, Spread) Elbow(Left, -x) Mood(Afraid)
    #for (_i, 0, 3) Puff(<0.1 - _i * 0.1, 0.6 - _i * 0.1, 0.8 - _i * 0.1>, Ice, 0.2, 0.4) #end
    Actor(<0.82, 0, 0.5>, <-0.7, 0, -2>)
#end

Hero() Lean((Frame = 1 ? -8 : 12), 0, 0) CrossArms() Look(0, -6) Mood(Worried) Glance(Left)
Actor(<-0.6, 0, 0.2>, <1.5, 0, -1.7>)
