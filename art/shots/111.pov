// The forest in the afternoon. In frame 2 the dry tree is felled.
// Frames: 2
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<-3.2, 0.9, -2.9>, <0.2, 1.25, 0>, 64)
Outdoors(Afternoon, 280)
CemeteryForest() CemeteryHaze(Amber, 0.16) CemeteryNearTree(Left)
CemeteryFirewoodTree((Frame = 2), 335)
CemeteryCharm(<-0.6, 1.6, 1>)
#for (_i, 0, 2) CemeteryShaft(<2 + _i, 0, _i * 1.7 - 0.5>, Heading(320, 45), 0.35, <0.26, 0.17, 0.05>) #end

Hero()
#if (Frame = 1) CrossArms() Look(15, 20) #else HandsOnHips() Look(10, -6) Mood(Happy) #end
Actor(<-0.1, 0, -1.4>, <-3, 0, -1.8>)
