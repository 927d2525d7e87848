// Caught: two of them drag his arms down and back, and the rest close in.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<0, 1.15, -6.6>, <0, 1.5, -4>, 58, 8)
RitualNight(50)
RitualGround() RitualSite()

#declare FaceLight = <0.5, 0.34, 0.26>;
Hero() Run(Left) Lean(20, 0, 0) Look(-16, 16) Mood(Afraid) Glance(Left)
#for (_flank, Left, Right, 2)
    RitualTouch(-_flank, <_flank * 0.42, 0.98 + _flank * 0.05, -4.18>, Spread, <0, 0, -4.3>, <0, 0, -9>)
    Elbow(-_flank, <-_flank, 0, 1>)
#end
Actor(<0, 0, -4.3>, <0, 0, -9>)
#for (_flank, Left, Right, 2)
    #declare Place = <_flank * 0.8, 0, -4.1>;
    RitualCultist(4 + _flank * 2) #declare Stature = 1.1; Lean(6, 0, 0) Look(-_flank * 5, -8)
    RitualTouch(-_flank, <_flank * 0.44, 1.0, -4.3>, Fist, Place, <0, 0, -6>)
    RitualTouch(_flank, <_flank * 0.3, 1.28, -4.34>, Fist, Place, <0, 0, -6>)
    Actor(Place, <0, 0, -6>)
#end
#for (_n, -3, 3)
    RitualCultist(_n + 9) Stretch(Right, 0, 15, Spread)
    Actor(<_n * 0.8 + 0.3, 0, -2.4 - abs(_n) * 0.2 + mod(_n, 2) * 0.4>, <0, 0, -6>)
#end
RitualTorch(<-1.35, 2.05, -3.2>, 1) RitualTorch(<1.3, 2.2, -3>, 1)
Lamp(<-1.2, 1.6, -5.6>, RitualFlamelight * 0.6, 1.6) Lamp(<1.2, 2.4, -3.4>, RitualFlamelight, 1.3)
