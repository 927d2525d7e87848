// The forest in the morning. In frame 2 the dry tree is felled.
// Frames: 2
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.85, 1.2, -4.3>, <0, 1.25, 0>, 62)
Outdoors(Morning, 108)
CemeteryForest() CemeteryHaze(Teal, 0.25) CemeteryNearTree(Right)
CemeteryFirewoodTree((Frame = 2), 65)
CemeteryCharm(<1.05, 1.55, 0.2>)
#for (_i, 0, 2) CemeteryShaft(<-2.5 + _i * 1.7, 0, 2 + _i>, Heading(90, 52), 0.3 + _i * 0.08, <0.16, 0.24, 0.1>) #end

Hero() HandsInPockets()
#if (Frame = 1) Look(0, 24) #else Hand(Left, <-0.2, 1.6, 0.05>, Relaxed) Elbow(Left, -x) Look(0, -8) Mood(Tired) #end
Actor(<-1.15, 0, -0.9>, <1, 0, -3>)
