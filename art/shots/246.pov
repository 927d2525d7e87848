// It worked: the whole town is asleep, one of them in the pot, and he is the last one standing.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<1.4, 2.7, -6.5>, <1.6, 0.75, -2.6>, 62)
RitualNight(-60)
RitualGround() RitualSite() RitualPot(RitualPotPlace)

#declare Places = array[9] {
    <-1.8, 0, 0.6>, <-0.2, 0, 1.2>, <1.2, 0, 0.4>, <4.8, 0, 0>, <-1.4, 0, -1.6>, <0.9, 0, -1.5>, <4.7, 0, -1.8>,
    <3.7, 0, -3.2>, <-0.3, 0, -0.7>
}
#for (_n, 0, 8)
    RitualSleeper(_n + 1) Lie() Look(mod(_n, 3) * 20 - 20, -25) Stretch(Left, -90, _n * 9 - 20, Spread)
    Actor(Places[_n], Places[_n] + Heading(180 + sin(_n * 2.4) * 70, 0))
#end
RitualSleeper(6) Lie() Look(25, -20) Stretch(Left, -90, 40, Spread) Actor(<1.9, 0, -3.5>, <-1, 0, -4.4>)
object { RitualCup rotate z * 80 translate <1.7, 0.08, -2.6> }
object { Ellipsoid(<1.35, 0, -2.65>, <0.28, 0.01, 0.18>) Glow(Lime) }
RitualCultist(3) Lean(78, 0, 0) Look(0, -20) RestArms() Actor(RitualPotPlace + <0.78, 0.2, -0.35>, RitualPotPlace)

RobedHero() RitualUnhooded() Mood(Afraid * <1, 0.3, 1, 0, 0.4>) Look(0, 20) Glance(Left) Offer(Left) Offer(Right)
Actor(<0.3, 0, -4.1>, <2.4, 0, -8>)
Lamp(<1.4, 3, -3.5>, <1, 0.62, 0.24> * 0.5, 3.4)
