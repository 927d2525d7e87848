// The storage room by moonlight.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<-0.4, 0.9, -2.5>, <0, 0.82, 1>, 64)
ChurchStorage(ChurchNight)
