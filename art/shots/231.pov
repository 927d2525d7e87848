// Roped to the last free pole, between two hoods. The poles on either side are out of the picture, so that whoever is
// on the next one, if anyone, is only a voice. The knots are good.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<1.0, 1.0, -0.3>, <1.1, 1.68, 2.8>, 44, 3)
RitualNight(-70)
RitualGround() Horizon() RitualSite() RitualCaptives()
Lamp(<0.5, 1.2, 1.6>, Firelight * 0.35, 1.4)
Hero() Bound() Lean(10, 12, -5) Look(-10, 10) Mood(Angry * <1.2, -1, 0, 1, 0> + <0, 0, 0, 0, 0.55>) Glance(Left)
Actor(RitualHeroPlace, <1.1, 0, 0>)
RitualCultist(2) Lean(-6, 0, 0) Look(20, 10) Actor(<0.28, 0, 2.25>, <1.2, 0, 2.7>)
RitualCultist(5) Lean(-4, 0, 0) Look(-10, 12) Actor(<1.92, 0, 2.25>, <0.9, 0, 2.6>)
