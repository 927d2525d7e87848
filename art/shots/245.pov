// They drink one after another. He tips his cup against shut lips and watches sidelong, while the one beside him
// has more.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/disguise.inc"

Camera(<3.75, 1.3, -4.85>, <1.9, 1.5, -3.1>, 56)
RitualNight(-100) Moon(0.12, 0.13, 8)
RitualGround() Horizon() RitualSite() RitualCaptives() RitualPot(<2.9, 0, -2.1>)

Local(6) RitualUnhooded() Lean(-8, 0, 0) Look(0, 20) Mood(Asleep + <0, 0, 0, 0, 1>)
Hand(Left, <-0.04, 1.5, 0.24>, Fist) Elbow(Left, -x - y)
Hold(Left, object { RitualCup scale 0.8 rotate x * -75 })
Actor(<2.6, 0, -3.55>, <6, 0, -2.8>)
RitualCultist(3) Carry() CockHead(8) Actor(<1.7, 0, -3.3>, <5, 0, -5>)
DisguisedHero() Mood(<0.55, 4, 0, -0.25, 0>) Look(24, 6) Glance(Left)
Hand(Right, <0.07, 1.36, 0.2>, Fist) Elbow(Right, x - y) Hold(Right, object { RitualCup scale 0.7 rotate x * -30 })
Hand(Left, OnTrunk(<-0.02, 0.24, 0.22>), Relaxed) Actor(<1.6, 0, -3.95>, <5, 0, -4.4>)
#for (_n, 0, 3) RitualCultist(_n + 5) Actor(<1.2 - _n * 0.7, 0, -2 + _n * 0.4>, <5, 0, -4>) #end
Lamp(<2.4, 2, -4.6>, RitualFlamelight * 0.4, 1.5)
