// The book on the altar at night: shut, open beside the key, and with the key gone.
// Frames: 3
#include "kit/kit.inc"
#include "sets/church.inc"

ChurchAltarShot(ChurchNight, <-0.35, 0.6, -1.15>, 0)
