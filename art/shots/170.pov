// The book on the altar on the last day: shut, open beside the key, and with the key gone.
// Frames: 3
#include "kit/kit.inc"
#include "sets/church.inc"

ChurchAltarShot(ChurchLastMorning, <0.1, 1.05, -0.8>, 8)
