// The bar is full, and its light falls out through the door as the hero walks up.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownBarOpen = true;
Camera(TownAtBar(<1.4, 1.3, -8.6>), TownAtBar(<-0.2, 2.8, 0>), 68)
TownLastGlow(150)
Town()
Spot(TownAtBar(<0, 2.3, -0.2>), TownAtBar(<0, 0, -4.5>), <1.6, 0.9, 0.2>, 5, 30)
Lamp(TownAtBar(<0.5, 2.6, -5>), Lamplight * 0.4, 3)
TownDrinkers(<-1, 0, -6>)

Local(8) CrossArms() Lean(-4, 0, 4) Actor(TownAtBar(<1.6, 0, -2.4>), TownAtBar(<-1, 0, -6>))
Local(13) Hand(Right, OnTrunk(<0.2, 0.3, 0.28>), Fist) Hold(Right, Booze) Actor(TownAtBar(<2.5, 0, -2.7>), Eye)
Hero() Walk(-1) Look(20, 8) Actor(TownAtBar(<-0.5, 0, -4.7>), TownAtBar(<0.5, 0, 0>))
