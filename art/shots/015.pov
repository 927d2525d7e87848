// A convertible has pulled up. The woman looks at her watch; then she has the door open and looks at him.
// Frames: 2
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<4.6, 1.5, 0.1>, <1.9, 1.17, -0.25>, 44)
DesertLight(Dawn, 35, 13) DesertSky(-80, 1.5, 0.45)
RoadCountry(DesertDust, 0) DesertSkyline(2.4)
object { RoadConvertible((Frame - 1) * 42) translate RoadLane }

Woman() Ride() Wear(RoadSmoke) Hand(Left, <-0.3, 0.74, 0.42>, Fist)
#if (Frame = 1)
    // The wrist held up before her eyes, so that the watch is plain to see.
    Lean(0, 45, 0) Look(-12, -16) Hand(Right, <0.08, 0.9, 0.36>, Fist) Elbow(Right, <1, -1, 0>)
    Wield(Right, cylinder { z * -0.1, z * -0.07, 0.048 Glow(Ice) })
#else
    Mood(Sly) Lean(14, 55, 0) Look(18, 20) Hand(Right, <0.55, 0.62, 0.05>, Spread)
#end
RoadSeated(RoadLane, <0.2, 0.26, -0.1>)

Hero() Mood(Worried) Look(25, -8) Glance(-1)
#if (Frame = 1) Hand(Left, <-0.2, 1.2, 0.32>, Spread) #else Lean(6, 0, 0) RestArms() #end
Actor(<2.8, -0.08, -0.72>, <3.4, 0, 1>)
