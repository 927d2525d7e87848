// Thunder: the clouds wheel over the poles, and the chant goes up to meet them.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<2.5, 1.05, 1.7>, <0, 2.05, 2.2>, 76, 6)
RitualStorm(-20) StormEye(0.36, 0.24, 66)
RitualGround() RitualSite() RitualCaptives()
Hero() Bound() Look(-42, 16) Mood(Afraid) Glance(Right) Actor(RitualHeroPlace, <1.1, 0, 0>)
#for (_n, 0, 6)
    RitualCultist(_n) RitualPose(RitualChanting, mod(_n, 4))
    Actor(RitualMark(0.07 + _n * 0.075, 2.9 + _n * 0.55 + mod(_n, 2) * 0.8), <4, 0, 3>)
#end
Lamp(<0.4, 0.5, 1.4>, RitualFlamelight * 0.3, 1.6)
Reseed(5) Lightning(InView(0.37, 0.24, 60), InView(0.2, 0.85, 60), 1.8)
