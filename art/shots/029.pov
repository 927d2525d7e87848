// Main street late on the first evening: the sun is down to the roofs and every shadow runs east. The neon
// flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare Cloudiness = 0.3;
#declare CloudDrift = 1;
Camera(<-5, 1.0, -14>, <2.5, 3.3, 10>, 70)
Outdoors(Dusk, 248)
Town()

#declare Here = TownUnder(0.24, 0.78);
Hero() HandsOnHips() Look(55, 6) Actor(Here, <8, 0, 20>)
Reseed(29)
object { TownMailbox rotate y * 60 translate TownUnder(0.92, 0.86) }
object { TownOldWheel() translate TownUnder(-0.02, 1.02) }
