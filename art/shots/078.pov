// The store keeps late hours: its windows light the street.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<1.6, 1.1, -8.2>), TownAtStore(<0.2, 2.8, 0>), 70)
Outdoors(Night, 200)
Town()
Lamp(TownAtStore(<0, 2.7, -1.5>), Lamplight * 0.6, 2.4)

Hero() Walk(-1) Actor(TownAtStore(<-0.3, 0, -4.6>), TownAtStore(<0, 0, 0>))
