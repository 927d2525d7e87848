// Main street on the third morning, with the tent going up behind the bar.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare CloudDrift = 12;
#declare Cloudiness = 0.52;
#declare SunElevations[Morning] = 22;
Camera(<-0.5, 4.6, -30>, <1.2, 5, 3>, 57)
Outdoors(Morning, 190)
Town() Tent(TentRising)

Hero() Ponder(Left) Look(25, 8) Actor(TownUnder(0.4, 1.02), <10, 0, 20>)
Clown() Walk(1) Carry() Hold(Right, object { Crate(0.55, Ochre) translate <-0.2, -0.05, 0.15> })
Actor(TownUnder(0.58, 0.95), <30, 0, -24>)
Reseed(91)
object { TentHoarding() scale 0.7 rotate y * 20 translate TownUnder(0.87, 1.05) }
