// Sunset. The road runs to a notch in the table land, and the sun drops into it like a coin.
#include "kit/kit.inc"
#include "sets/road.inc"

Camera(<0.3, 1.7, -17>, <0, 3.3, 0>, 46)
DesertLight(Dusk, -1, 7) DesertSky(-1, 1, 0.5) DesertSun(0.5, 0.53, 31, Lemon)
RoadCountry(Plum, 14) DesertSkyline(1)
DesertLandmark(0.24, 50, 30, Plum, Eggplant) DesertLandmark(0.77, 52, 33, Plum, Eggplant)

// The last of the light lies along the road.
Reseed(7)
#for (Nth, 0, 26)
    #declare Far = 7 * pow(1.13, Nth);
    object {
        Ellipsoid(<Between(-0.3, 0.3), 0.02, Far - 17>, <Between(0.3, 1) * (0.5 + Far / 40), 0.004, Far * Far / 700>)
        Glow((Nth > 9 ? Amber : Ember))
    }
#end
RoadFarCar(<1.7, 0, 9>, <1.7, 0, 99>, Pitch)
Reseed(3)
object { Saguaro(4.2, Pine) translate <-4.6, 0, -3> }
