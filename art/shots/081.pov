// The hero crosses the room by his collar and his belt.
#include "kit/kit.inc"
#include "sets/bar.inc"

TiltedCamera(<-0.35, 1.25, -5.8>, <0, 1.3, -2.5>, 56, -5)
Bar(Night) BarPendant(<-0.2, 2.6, -4.4>, 0.9) BarPendant(<-1.5, 2.4, -1.2>, 0.8) BarPendant(<1.8, 2.4, -1.2>, 0.8)
#declare FaceLight = <0.42, 0.32, 0.24>;

Hero() Lean(-14, -20, 0) Look(-50, 28) Mood(Afraid)
Foot(Left, <-0.15, 0.3, -0.35>) Foot(Right, <0.12, 0.05, 0.15>)
Hand(Left, <-0.36, 1.45, 0.3>, Spread) Hand(Right, <0.25, 1.75, 0.3>, Spread)
#declare BodyFrame = transform { translate y * -0.9 rotate x * 72 translate y * 1.02 }
Actor(<0.12, 0, -3.35>, <-2, 0, -4.3>)

Bruiser() Walk(-1) Lean(10, 0, 0) Mood(Shouting) BarEyeshine(1) Look(20, 0)
Hand(Right, <0.25, 1.17, 0.48>, Fist) Elbow(Right, x) Hand(Left, <-0.15, 1.1, 0.42>, Fist) Elbow(Left, -x)
Actor(<0.15, 0, -2.85>, <-0.3, 0, -5.4>)

#declare FaceLight = <0.25, 0.18, 0.14>;
Local(4) Walk(1) Mood(Angry) BarEyeshine(1) PutUpFists() Actor(<-1.45, 0, -1.5>, Eye)
Local(3) Mood(Angry) BarEyeshine(1) CrossArms() Actor(<1.35, 0, -2>, Eye)
Local(8) BarEyeshine(1) CrossArms() Actor(<2.3, 0, -1.2>, Eye)
