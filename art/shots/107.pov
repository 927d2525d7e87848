// The guard comes running from his shack, and the hero snatches his hand from the gates.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

TiltedCamera(<-1.3, 1.1, -4.7>, <2.7, 1.35, -1.3>, 64, -4)
Outdoors(Morning, 208)
#declare FaceLight = <0.35, 0.32, 0.2>;
CemeteryFront(0, 100)
Guard() Run(Right) Hand(Right, <0.25, 1.6, 0.6>, Fist) Elbow(Right, -y) Look(-30, 14) Mood(Shouting)
Actor(<1.7, 0.1, -3.1>, <-2, 0, -2.2>)
#for (_i, 0, 3) Puff(<2.3 + _i * 0.4, 0.15 + _i * 0.08, -3.3 - _i * 0.15>, Straw, 0.12 + _i * 0.04, 0.7) #end
Hero() Lean(-6, 0, 6) HandsUp() Look(-20, 0) Mood(Afraid) Glance(Left) Actor(<0.75, 0, -1.2>, <-0.3, 0, -5>)
