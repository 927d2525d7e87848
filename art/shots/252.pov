// The police find sand, stones and nothing else. He has had enough.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<3, 1.5, -8.5>, <0, 2, 3>, 60)
RitualNight(130) Moon(0.12, 0.13, 8)
RitualGround() Horizon() Ruins() RuinsHill()
Reseed(2) RuinsRubble(<-1, 0, 0>, 3, 9)
RitualPatrolCar(<-5.6, 0, 1>, <0, 0, -2>)
Sheriff() Look(-24, -4) Glance(Left) Hand(Left, <-0.14, 1.2, 0.3>, Fist)
Hold(Left, object { box { <-0.07, 0, -0.01>, <0.07, 0.19, 0.01> Glow(Bone) } })
RitualSearcher(<1.85, 0, -5.5>, <1.9, 0, -9>, <-0.5, 0, -3.2>)
Deputy() Walk(1) RitualSearcher(<1.2, 0, 2.4>, <0, 0, 8>, <-0.6, 4.6, 8.5>)
Hero() Walk(1) Mood(Tired) Look(0, -6) Actor(<3.15, 0, -6.5>, <4, 0, -10>)
