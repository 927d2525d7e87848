// Main street in the last glow of the first evening. The neon flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare Cloudiness = 0.3;
#declare CloudDrift = 1;
Camera(<2, 2.4, -34>, <0, 4.6, 0>, 48)
TownLastGlow(230)
Town()
Moon(0.72, 0.15, 7)

#declare Here = TownUnder(0.43, 0.95);
Hero() HandsOnHips() Look(55, 5) Actor(Here, <8, 0, 20>)
Spot(Here + <-1, 5, -1>, Here, <1.5, 0.8, 0.1>, 5.5, 24)
Reseed(29)
object { TownMailbox rotate y * 60 translate TownUnder(0.9, 1.2) }
object { TownOldWheel() translate TownUnder(0.07, 1.04) }
