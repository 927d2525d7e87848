// The store is open, and the hero walks up to it.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<2.2, 1.3, -11>), TownAtStore(<0.2, 3.2, 0>), 60)
Outdoors(Morning, 120)
Town()

Hero() Walk(1) Look(0, 8) Actor(TownAtStore(<0, 0, -5.8>), TownAtStore(<0.5, 0, 0>))
