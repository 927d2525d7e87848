// The morgue. The sheriff takes hold of the freezer's handle; in frame 2 the drawer is out, and empty.
// Frames: 2
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<0.5, 1.9, -2.7>, <-0.25, 1.22, 0.4>, 58)
PoliceMorgue((Frame = 1 ? 0 : 1.5))
#declare FaceLight = <0.2, 0.12, 0.1>;

Sheriff()
#if (Frame = 1)
    Lean(8, 0, 10) HandsOnHips() Hand(Right, <0.55, 0.95, 0>, Fist) Look(0, 4)
#else
    Lean(10, 0, 0) RestArms() Offer(Right) Hand(Left, <-0.24, 1.62, 0.12>, Spread) Elbow(Left, -x) Mood(Afraid)
    #for (_i, 0, 3) Puff(<0.1 - _i * 0.1, 0.6 - _i * 0.1, 0.8 - _i * 0.1>, Ice, 0.2, 0.4) #end
#end
Actor(<0.82, 0, 0.5>, <-0.7, 0, -2>)

Hero() Lean((Frame = 1 ? -8 : 12), 0, 0) CrossArms() Look(0, -6) Mood(Worried) Glance(Left)
Actor(<-0.85, 0, 0.15>, <1.5, 0, -1.7>)
