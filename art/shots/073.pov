// The church at night, its doors open on candlelight.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChurchOpen = true;
Camera(TownAtChurch(<1, 0.9, -10>), TownAtChurch(<0, 3.6, 0>), 72)
Outdoors(Night, 130)
Town()
Moon(0.84, 0.17, 11)

Hero() Walk(1) Look(0, 12) Actor(TownAtChurch(<-0.7, 0, -5.4>), TownAtChurch(<0, 0, 0>))
