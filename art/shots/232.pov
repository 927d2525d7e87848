// The cup goes from hand to hand under his nose, and he gets the smell of it.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<0.2, 1.45, -0.6>, <0.45, 1.25, 3>, 58)
RitualNight(-60)
RitualGround() Horizon() RitualSite()
object { RitualPole translate RitualPoles[2] - z * 0.5 }
Hero() Bound() Look(-8, 4) CockHead(-10) Mood(Angry * <0.7, 0.7, 1, 1.6, 0>) Glance(Right)
Actor(RitualHeroPlace - z * 0.5, <0.7, 0, 0>)

RitualCultist(2) Hand(Right, <0.05, 1.13, 0.42>, Fist) Hold(Right, RitualCup) Look(24, -6)
Actor(<-0.42, 0, 2.1>, <2, 0, 1>)
RitualCultist(4) Carry() Lean(8, 0, 0) Look(0, -12) Actor(<0.4, 0, 2.8>, <-0.4, 0, 1>)
#for (_n, 0, 4) RitualCultist(_n + 5) CockHead(8) Actor(<-1.9 + _n * 0.6, 0, 4 + mod(_n, 2) * 0.6>, <0, 0, 1>) #end
RitualFumes(<-0.03, 1.3, 1.85>, <0.6, 0.2, 0.1>, 1.5)
Lamp(<1.4, 1.8, 1.2>, RitualFlamelight * 0.4, 1.3)
