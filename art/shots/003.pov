// The man in front squints at the hero over his newspaper, and then shows him his back.
// Frames: 2
#include "kit/kit.inc"
#include "sets/line.inc"

Camera(<1.85, 1.45, -0.95>, <-0.2, 1.5, -0.35>, 50)
DesertLight(Dawn, 150, 12) DesertSky(-100, 1.1, 0.45)
LineDesert() LineRope(-5, 5, Left) LineBend(<-20, 0, 18>, <-13, 0, -8>)
DesertLandmark(0.53, 14, 17, Orchid, Plum)

LineWaiter(1)
#declare Girth = 1.35; #declare Belly = 1; #declare Jowls = 2; #declare NoseSize = 1.5; #declare Stature = 1.03;
#declare Whiskers = Moustache; #declare BrowWeight = 0.022; #declare TopColor = Slate;
#if (Frame = 1)
    Mood(Stern * <0.7, 1, 1, 1, 0>) Lean(6, 0, 0) Look(-12, -2) CockHead(-8) Glance(-1)
    BothHands(<0.16, 0.08, 0.33>, Fist, -y) Actor(LinePlace(-1) - z * 0.1, <2, 0, 0.3>)
#else
    Look(0, 6) BothHands(<0.16, 0.42, 0.33>, Fist, -y) Actor(LinePlace(-1) - z * 0.1, <-2.4, 0, -3>)
#end

Hero() Lean(4, 0, 0) Look(-14, 4) Glance(0.8)
#if (Frame = 1) Mood(Talking) Offer(Right) #else Mood(Tired) Look(-38, -4) Glance(-0.5) #end
Actor(<0.25, 0, 0.05>, <2, 0, -3>)
