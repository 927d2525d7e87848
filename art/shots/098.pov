// The open store on the third morning, with a circus poster by the door.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<3.1, 0.95, -5.9>), TownAtStore(<0.6, 1.7, -1.6>), 64)
Outdoors(Morning, 150)
Town() Tent(TentRising)
object { TentPoster(Denim) scale 0.7 rotate <12, 20, 0> translate <1.7, 0.68, -3.4> transform { TownStoreFrame } }

Hero() Walk(1) Actor(TownAtStore(<-0.2, 0, -3.4>), TownAtStore(<0.3, 0, 0>))
