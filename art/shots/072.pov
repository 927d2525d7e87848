// Main street from above on the second night, with every door lit. The neon flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare TownChurchOpen = true;
#declare TownStoreOpen = true;
#declare TownBarOpen = true;
#declare CloudDrift = 7;
Camera(<2, 8, -30>, <-0.2, 4.6, 3>, 52)
Outdoors(Night, 235)
Town()
Moon(0.76, 0.13, 9)
Lamp(TownAtStore(<0, 2.7, -2>), Lamplight * 0.8, 3)

Hero() Walk(1) Lean(12, 0, 0) Actor(<1.8, 0, -4.6>, <0, 0, 10>)
Reseed(72)
TownCrowWire(InView(-0.1, 0.8, 8), InView(0.55, 1.02, 8), 3)
