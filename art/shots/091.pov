// Main street on the third morning, from high over the motel's side: the tent going up behind the bar, and the
// hero down in the street with the morning shadows long beside him.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare CloudDrift = 12;
#declare Cloudiness = 0.52;
#declare SunElevations[Morning] = 18;
Camera(<-8, 15, -36>, <8, 3, 18>, 58)
Outdoors(Morning, 200)
Town() Tent(TentRising)

Hero() Ponder(Left) Look(25, 14) Actor(TownUnder(0.36, 0.86), <20, 0, 26>)
Clown() Walk(1) Carry() Hold(Right, object { Crate(0.55, Ochre) translate <-0.2, -0.05, 0.15> })
Actor(TownUnder(0.57, 0.72), <30, 0, -24>)
Reseed(91)
object { TentHoarding() scale 0.7 rotate y * 20 translate TownUnder(0.8, 0.8) }
