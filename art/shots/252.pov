// Back at the ruins with the police: the court is smooth, clean sand from wall to wall, raked by the patrol car's
// lamps. The sheriff puts his notebook away and looks at him, and he turns his back on it all.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<5.6, 4.2, -8.6>, <-0.6, 0.7, 0.5>, 58)
RitualNight(130) Moon(0.1, 0.1, 7)
Ground(RitualEarth) Horizon() Ruins() RuinsHill()

#declare Car = <-6.2, 0, -4.6>;
RitualPatrolCar(Car, <0, 0, -1>) Headlights(Car, <0, 0, -1>)
Deputy() Walk(1) RitualSearcher(<-1.6, 0, 4.2>, <-6, 0, 6>, <-3.5, 0, 1>)

#declare RimLight = <1.2, 1, 0.7>;
Sheriff() Look(16, -6) Mood(Tired) Glance(Right)
Hand(Right, OnTrunk(<0.1, 0.36, 0.15>), Fist)
Hold(Right, object { box { <-0.05, 0, -0.008>, <0.05, 0.13, 0.008> Paint(Bone) } })
Hand(Left, OnTrunk(<-0.22, 0.05, 0.06>), Relaxed)
Actor(<0.3, 0, -2.2>, <2.3, 0, -3.3>)
Hero() Walk(0.45) Mood(Tired) Look(0, -10)
Actor(<2.3, 0, -3.3>, <5, 0, -8>)
