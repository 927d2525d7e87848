// At the bar, beside the woman and her smoke. The townsfolk watch, and blink all at once.
// Frames: 4
#include "kit/kit.inc"
#include "sets/bar.inc"

Camera(<0.38, 1.45, 1.6>, <0.38, 1.42, -0.4>, 52)
Bar(Night)
BarPendant(<0.4, 2.25, 0.4>, 0.75) BarPendant(<1.6, 2.4, -3.6>, 0.3)
object { BarAshtray() translate <-0.15, BarTop, 0.3> }
object { BarBeer() translate <0.52, BarTop + 0.07, 0.2> }

Hero() BarPerch() Mood(Worried) Look(-18, 8) Glance((Frame = 4 ? Right : Left)) Actor(<0.8, 0, -0.35>, <0.8, 0, 1>)

// She draws on the cigarette in frame 2, and blows the smoke out in frames 3 and 4.
Woman() BarPerch() Look(20, (Frame = 3 ? 24 : 12)) Elbow(Left, -y) Hold(Left, Cigarette)
#if (Frame = 2) Hand(Left, <-0.02, 1.29, 0.32>, Fist) Mood(Asleep)
#else Hand(Left, <-0.22, 1.27, 0.36>, Fist) BarSmoke(<-0.2, 1.4, 0.12>, 0.55, Frame / 4)
#end
#if (Frame = 3) Mood(Tired + <0, 0, 0, 0, 0.2>) Puff(<0.25, 1.5, 0.05>, Ice, 0.085, 0.45) #end
#if (Frame = 4) Puff(<0.33, 1.76, 0.05>, Ice, 0.16, 0.2) #end
Actor(<0, 0, -0.35>, <0, 0, 1>)

#declare FaceLight = <0.08, 0.08, 0.12>;
#declare Blink = (Frame = 2 ? 0.3 : 1);
Local(4) BarEyeshine(Blink) CrossArms() Actor(<0.45, -0.05, -2.1>, Eye)
Local(2) BarEyeshine(Blink) CockHead(12) Actor(<-1.3, 0.1, -2.3>, Eye)
Local(1) BarEyeshine(Blink) CockHead(-10) HandsInPockets() Actor(<1.8, 0, -2>, Eye)
