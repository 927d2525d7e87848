// The museum, gloomy even at noon.
#include "kit/kit.inc"
#include "sets/museum.inc"

Camera(<-3, 1.1, -11>, <-0.9, 2.8, 0>, 64)
#declare Cloudiness = 0.5;
#declare CloudColors[Noon][1] = Ash;
#declare CloudColors[Noon][2] = Pewter;
Outdoors(Noon, 125)
MuseumFront()
Hero() HandsInPockets() Look(-20, 16) Mood(Worried) Actor(<-3.55, 0, -7>, <2, 0, -10>)
