// Roped to the spare pole, he strains at the knots. On the next pole is someone in a sack, who could be the woman or
// a stranger; a hood stands guard between them and the fire.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<0.9, 1.25, -1.25>, <2.0, 1.45, 2.9>, 52, 3)
RitualNight(-70)
RitualGround() Horizon() RitualSite() RitualCaptives()
Lamp(<0.6, 1.3, 1.5>, Firelight * 0.4, 1.5) Lamp(<2.4, 1.4, 1.8>, Firelight * 0.3, 1.3)
Hero() Bound() Lean(10, 12, -5) Look(22, 6) Mood(Angry * <1.2, -1, 0, 1, 0> + <0, 0, 0, 0, 0.55>) Glance(Right)
Actor(RitualHeroPlace, <1.1, 0, 0>)
RitualCultist(2) Lean(-6, 0, 0) Look(20, 10) Actor(<0.2, 0, 2.1>, <1.2, 0, 2.7>)
RitualCultist(5) Lean(-4, 0, 0) Look(-30, 12) Actor(<3.5, 0, 3.9>, <2.2, 0, 2.2>)
