// The morgue. The drawer is out, and empty: the sheriff stares into it, then turns to the man who was in it.
// Frames: 2
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-0.25, 1.5, -2.9>, <0.1, 0.97, 0.5>, 60)
PoliceMorgue(1.5, false)
#declare FaceLight = <0.2, 0.12, 0.1>;

#declare SheriffAt = <0.72, 0, -0.05>;
#declare SheriffTo = <-1, 0, -0.7>;
// A point of the room, as he sees it: his right hand rests on the corner of the drawer in both frames.
#macro OnSheriff(_point) vinv_transform(_point, Facing(SheriffAt, SheriffTo)) #end
Sheriff()
#if (Frame = 1)
    Lean(14, 0, 0) Hand(Right, OnSheriff(<0.36, 0.8, -0.15>), Spread) Look(-10, -30) Mood(Worried)
#else
    Lean(8, 0, 0) Hand(Right, OnSheriff(<0.36, 0.8, -0.15>), Spread)
    Hand(Left, <-0.24, 1.62, 0.12>, Spread) Elbow(Left, -x) Look(-40, 0) Mood(Afraid)
#end
Actor(SheriffAt, SheriffTo)
// The cold spills out of the freezer.
#for (_i, 0, 2) Puff(<0.05 - _i * 0.08, 0.95 - _i * 0.05, 0.85 - _i * 0.15>, Ice, 0.16, 0.3) #end

Hero() CrossArms() Mood(Worried) Look((Frame = 1 ? -10 : 30), (Frame = 1 ? -24 : 0)) Glance(Left)
Actor(<-0.8, 0, -0.45>, <1, 0, -0.3>)
