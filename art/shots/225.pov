// The stew takes hold: the sky wheels, and the chanters stretch and bend over him.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<0, 1.05, -5.3>, <0, 1.9, -4>, 80, -12)
RitualStorm(40) StormEye(0.52, 0.2, 68)
RitualGround() 

Hero() Lean(14, 0, 8) Look(10, -12) CockHead(12) Mood(<0.6, 24, 0.01, -0.3, 0.5>)
Hand(Right, OnTrunk(<0.2, 0.62, 0.08>), Spread) Hand(Left, OnTrunk(<0, 0.2, 0.2>), Relaxed) Elbow(Right, x)
Actor(<0.05, -0.05, -4.25>, <0, 0, -9>)
#for (_n, -2.5, 2.5)
    RitualCultist(_n + 8.5) RaiseArms() Look(0, -24) CockHead(_n * 10)
    Featured(object {
        Figure() scale <1, 1.55 + mod(_n + 2.5, 2) * 0.2, 1> rotate x * 10
        Facing(<0, 0, -4.2> + Heading(_n * 24 + _n / abs(_n) * 16, 0) * 2, <0, 0, -5>)
    })
#end
Lamp(<-0.8, 1, -5>, RitualFlamelight * 0.3, 1) Lamp(<0, 1.5, -3.4>, RitualStewlight, 1.5)
Reseed(2) Lightning(InView(0.42, 0.2, 60), InView(0.1, 0.8, 60), 1.6)
