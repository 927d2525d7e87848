// The town, empty, under the sign that promises a vacancy. The neon flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare TownDeserted = true;
#declare TownStoreOpen = true;
#declare TownBarOpen = true;
#declare Cloudiness = 0.55;
#declare ShadeColors[Night] = <0.06, 0.075, 0.24>;
TiltedCamera(<-7.2, 1.5, -17>, <-5.4, 4.7, 0>, 70, -3)
Outdoors(Night, 150)
Town()
Moon(0.72, 0.25, 11)

TownPuddle(TownUnder(0.7, 0.93), 5, 7)
Reseed(250)
TownBanners(InView(0.65, -0.15, 12), InView(1.1, 0.15, 11), 3)
