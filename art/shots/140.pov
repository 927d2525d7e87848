// The open store in the afternoon, from behind its gas pump.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<4.6, 1.6, -7.6>), TownAtStore(<0.5, 2.9, 0>), 76)
Outdoors(Afternoon, 195)
Town()

Hero() Walk(-1) Actor(TownAtStore(<0.2, 0, -2.8>), TownAtStore(<0, 0, 0>))
object { TownDog translate <-1.6, 0, -3> transform { TownStoreFrame } }
