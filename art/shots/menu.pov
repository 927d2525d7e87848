// The welcome sign of Kelvarre at dusk, with the hero below it and the town down the road. The emblem
// over the sign opens an eye, and looks down at him.
// Frames: 4
// Size: 300 by 450
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<4.5, 1.05, 1.0>, <6.9, 2.5, 8.2>, 56)
DesertLight(Dusk, 250, 8) DesertSky(-40, 1, 0.5)
RoadCountry(DesertDust, -2) DesertSkyline(1.6)
object { RoadFarTown(Orchid, Lemon) translate <-14, 0, 250> }
#declare Welcome = transform { rotate y * 20 translate <6.55, 0, 8.2> }
Featured(object { RoadWelcome() transform { Welcome } })

// The eye in the emblem: shut, opening, open, and turned down to the hero.
#declare Open = array[4] { 0, 0.4, 1, 1 };
#if (Frame > 1)
    union {
        object { Ellipsoid(<0, 3.72, -0.03>, <0.56, 0.3 * Open[Frame - 1], 0.02>) Glow(Venom) }
        object { Ellipsoid(<0.12 * (Frame = 4), 3.72 - 0.05 * (Frame = 4), -0.05>, <0.08, 0.24 * Open[Frame - 1], 0.02>) Glow(Ink) }
        transform { Welcome }
    }
#end
Halo(vtransform(<0, 3.72, -0.2>, Welcome), Venom, 1.2, 0.1 + 0.2 * Open[Frame - 1])

object { DesertVulture translate <8.45, 3.35, 7.55> }
Reseed(4)
object { DesertPear(1, Moss, Rose) translate <4.6, 0, 6.8> }
object { DesertAgave(0.8, Petrol) translate <5.7, 0, 6.9> }
#declare Stance = DesertSpot(0.87, 0.89);
// A tumbleweed that the wind rocks, and will not let go.
#declare Sway = array[4] { 0, 0.07, 0.1, 0.05 };
Reseed(12)
object { DesertTumbleweed(0.55) translate -y * 0.25 rotate z * Sway[Frame - 1] * -230 translate <4.45 + Sway[Frame - 1], 0.25, 4.3> }
Puff(<4.2 + Sway[Frame - 1] * 2, 0.18, 4.3>, Sand, 0.35, 0.12)
Hero() Stand() HandsInPockets() Look(-8, 26)
Actor(Stance, vtransform(<0, 0, -0.5>, Welcome))
