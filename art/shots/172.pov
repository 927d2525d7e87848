// The store on the last day. The shopkeeper waves from his door.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<0.9, 1.5, -5.4>), TownAtStore(<0.2, 1.95, 0>), 66)
Outdoors(Morning, 130)
Town()

Shopkeeper() Hand(Right, <0.42, 1.6, 0.1>, Spread) CockHead(8) Actor(TownAtStore(<0.7, 0.2, -1.5>), Eye)
Hero() Walk(1) Actor(TownAtStore(<-0.35, 0, -2.9>), TownAtStore(<0.3, 0, 0>))
