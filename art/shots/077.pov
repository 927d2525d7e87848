// The storage room by moonlight, low by the floor: one cold shaft from the window, the robes in the dark, and
// the line of light between the cellar doors, where something holds its breath.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<-1.3, 0.55, -1.9>, <0.55, 0.5, 0.9>, 66)
ChurchStorage(ChurchNight)
ChurchRays(<RimSide * 1.9, 1.28, 0.7>, 0.7, 3, 1.2)
Lamp(<1.05, 0.25, 1.0>, Witchlight * 0.12, 0.7)
