// The store is open, and the hero walks up to it: low along the storefront, in the morning sun.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<2.9, 0.6, -4.6>), TownAtStore(<-0.6, 2.2, -0.6>), 66)
Outdoors(Morning, 120)
Town()

Hero() Walk(1) Look(0, 8) Actor(TownAtStore(<1.1, 0, -2.9>), TownAtStore(<0.4, 0, 0>))
