// The morgue, low and close past the hero: the empty tray under the one lamp. The sheriff bends over it; then,
// having shut it and pulled it out again, he looks up at the man who was in it.
// Frames: 2
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-1.7, 1.62, -2.45>, <0.25, 1.05, 0.5>, 56)
PoliceMorgue(1.5, false)
#declare FaceLight = <0.22, 0.14, 0.11>;

#declare SheriffAt = <0.72, 0, -0.05>;
#declare SheriffTo = <-1, 0, -0.7>;
// A point of the room, as he sees it: his right hand keeps the drawer's corner in both frames.
#macro OnSheriff(_point) vinv_transform(_point, Facing(SheriffAt, SheriffTo)) #end
Sheriff()
#if (Frame = 1)
    Lean(22, 0, 0) Hand(Right, OnSheriff(<0.34, 0.88, 0.05>), Spread) Hand(Left, OnSheriff(<0.3, 0.95, -0.45>), Spread)
    Look(-4, -34) Mood(Tired)
#else
    Lean(6, 0, 0) RubNeck(Left) Hand(Right, OnSheriff(<0.34, 0.88, 0.05>), Spread)
    Look(-8, 2) Glance(Left * 0.6) Mood(Tired)
#end
Actor(SheriffAt, SheriffTo)
// The cold spills out of the freezer.
#for (_i, 0, 2) Puff(<0.05 - _i * 0.08, 0.95 - _i * 0.05, 0.85 - _i * 0.15>, Ice, 0.16, 0.3) #end

Hero() HandsInPockets() Lean(4, 0, 0) Mood(Calm) Look((Frame = 1 ? 10 : 26), (Frame = 1 ? -24 : -2)) Glance(Right * 0.3)
Actor(<-0.8, 0, -0.5>, <1, 0, 0.2>)
