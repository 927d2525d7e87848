// The book on the altar in the afternoon: shut, open beside the key, and with the key gone.
// Frames: 3
#include "kit/kit.inc"
#include "sets/church.inc"

ChurchAltarShot(ChurchAfternoon, <-0.45, 0.85, -1>, 0)
