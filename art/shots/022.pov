// At the police station of the next town, the sheriff tells the hero that he has been murdered.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-3.6, 1.3, -8.4>, <0.6, 2.15, 0>, 64)
Outdoors(Morning, 150)
PoliceStreet()
object { PoliceCar(false) Facing(<2.3, 0, -4.2>, <-9, 0, -4.8>) }
Sheriff() HandsOnHips() Point(Right, 35, -8) Look(-8, 0) Mood(Talking * <0.6, 2, 0, 0, 1>)
Actor(<-1.95, 0, -5.7>, <-5, 0, -8>)
Hero() Lean(-5, 0, 0) Hand(Right, <0.1, 1.22, 0.2>, Spread) Look(10, 0) Mood(Afraid) Actor(<-3.3, 0, -5.6>, <-2, 0, -8>)
