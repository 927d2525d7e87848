// The church on the third morning, open, with the tent going up beyond it.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare TownChurchOpen = true;
Camera(TownAtChurch(<-3.4, 1.2, -8>), TownAtChurch(<1, 3.3, 0>), 74)
Outdoors(Morning, 160)
Town() Tent(TentRising)

Hero() Walk(1) Look(45, 5) Actor(TownAtChurch(<0, 0, -4>), TownAtChurch(<0.3, 0, 0>))
object { TownCrow scale 1.3 translate TownAtChurch(<-1.7, 0.36, -1.3>) }
