// In the robe he is one of the crowd. He keeps his head down and his hands folded like theirs; the pot is within
// his reach, and the poles stand beyond it.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/disguise.inc"

Camera(<1.5, 1.4, -6.1>, <1.45, 1.1, 0>, 56)
RitualNight(-60)
RitualGround() Horizon() RitualSite() RitualCaptives() RitualPot(RitualPotPlace)

DisguisedHero() FoldHands() Lean(5, 0, 0) Mood(Worried) Glance(Left) Look(-22, -10) CockHead(-3)
Actor(<0.78, 0, -3.9>, <0.2, 0, -8>)
RitualCultist(4) Look(0, -8) Actor(<1.05, 0, 0.3>, <1, 0, 3>)
RitualCultist(6) Look(-12, -6) Actor(<4.4, 0, -0.2>, <2.8, 0, 3>)
Lamp(<1.9, 1.9, -5.2>, <0.5, 0.4, 0.35>, 1.2)
