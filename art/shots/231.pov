// Roped to the last free pole, beside a captive in a sack. The knots are good.
#include "kit/kit.inc"
#include "sets/ritual.inc"

// The second captive wears teal, so that no one takes him for the stranger in the blue suit.
#macro RitualCaptive(_number)
    #if (_number = 3)
        RitualSacked()
    #else
        Extra(_number * 3 + 3)
        #declare TopColor = (_number ? Teal : Salmon);
        #declare HairColor = Umber;
    #end
    Mood(Afraid)
#end

TiltedCamera(<0.7, 1.3, 0.65>, <1.8, 1.48, 2.8>, 58, -4)
RitualNight(-70)
RitualGround() Horizon() RitualSite() RitualCaptives()
Hero() Bound() Lean(10, 10, -4) Look(-6, 8) Mood(Angry * <1.2, -1, 0, 1, 0> + <0, 0, 0, 0, 0.55>) Glance(Left)
Actor(RitualHeroPlace, <1.1, 0, 0>)
RitualCultist(2) Lean(-6, 0, 0) Carry() Look(0, -8) Actor(<1.75, 0, 3.6>, <0.6, 0, 1>)
