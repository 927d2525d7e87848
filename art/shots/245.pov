// They drink one after another. He tips his cup against shut lips and watches sidelong, while the one beside him
// has more.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/disguise.inc"

Camera(<2.75, 1.5, -5.65>, <1.9, 1.42, -3.3>, 54)
RitualNight(-100) Moon(0.12, 0.13, 8)
RitualGround() Horizon() RitualSite() RitualCaptives() RitualPot(<2.9, 0, -2.1>)

Local(6) RitualUnhooded() Lean(-8, 0, 0) Look(0, 20) Mood(Asleep + <0, 0, 0, 0, 1>)
Hand(Left, <-0.04, 1.5, 0.24>, Fist) Elbow(Left, -x - y)
Hold(Left, object { RitualCup scale 0.8 rotate x * -75 })
Actor(<2.55, 0, -3.2>, <5, 0, -4.6>)
DisguisedHero() Mood(<0.55, 4, 0, -0.25, 0>) Look(-14, 4) Glance(Left)
Hand(Right, <0.09, 1.38, 0.25>, Fist) Elbow(Right, x - y) Hold(Right, object { RitualCup scale 0.75 rotate z * 18 rotate x * -50 })
Hand(Left, OnTrunk(<-0.02, 0.24, 0.22>), Relaxed) Actor(<1.75, 0, -4.05>, <3.6, 0, -7>)
#for (_n, 0, 3) RitualCultist(_n + 5) Actor(<1.2 - _n * 0.7, 0, -2 + _n * 0.4>, <5, 0, -4>) #end
RitualCultist(3) Carry() CockHead(8) Actor(<0.9, 0, -3.2>, <5, 0, -5>)
Lamp(<2.7, 1.9, -5.1>, RitualFlamelight * 0.5, 1.6)
