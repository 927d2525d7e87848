// The open church in the afternoon, looking up the whole crooked height of it.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare TownChurchOpen = true;
TiltedCamera(TownAtChurch(<-1.5, 0.7, -12.5>), TownAtChurch(<0.5, 6.2, 0>), 84, -6)
Outdoors(Afternoon, 225)
Town() Tent(TentUp)

Hero() Walk(-1) Look(0, 25) Actor(TownAtChurch(<0.8, 0, -7.4>), TownAtChurch(<0, 0, 0>))
