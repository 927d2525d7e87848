// The sheriff's hand comes down on his shoulder: stay here, and wait.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-3, 1.1, -15.9>, <-2.9, 1.17, -14>, 46)
RitualNight(-50) Moon(0.1, 0.14, 9)
RitualGround() Horizon()
union { Ruins() translate <14, 0, 30> } RitualBonfire(<11, 0, 24>, 4)

Hero() Kneel() Look(-14, 10) Mood(Worried) Glance(Left) Actor(<-3.17, 0, -14.2>, <-3.1, 0, -16>)

#declare Place = <-2.4, 0, -13.95>;
Sheriff() Kneel() Hips(y * 0.58) Lean(12, 0, 4) Mood(Talking * <0.7, -3, 0, 0, 1>) Glance(Right) Look(10, 4)
RitualTouch(Right, <-2.98, 1.02, -14.2>, Relaxed, Place, <-3.4, 0, -16>) Elbow(Right, y * 0.25 - z)
Hand(Left, <-0.04, 0.93, 0.34>, Pointing) Elbow(Left, -y) Actor(Place, <-3.4, 0, -16>)

Lamp(<-1.6, 1.2, -15>, RitualFlamelight * 0.3, 1.3)
RitualBush(<-3.9, 0.1, -13.2>, 1.2, Moss) RitualBush(<-1.7, 0, -13>, 1.1, Moss) RitualBush(<-2.8, 0, -13>, 1.1, Moss)
RitualBush(<-3.6, 0.35, -14.7>, 0.6, Forest)
