// The open store in the afternoon, from behind its gas pump.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<-2.8, 4.4, -6.4>), TownAtStore(<0.3, 0.9, -1.6>), 62)
Outdoors(Afternoon, 195)
Town()

Hero() Walk(-1) Actor(TownAtStore(<0.2, 0, -2.8>), TownAtStore(<0, 0, 0>))
object { TownDog translate <-1.6, 0, -3> transform { TownStoreFrame } }
