// The book on the altar: shut, open beside the key, and with the key gone.
// Frames: 3
#include "kit/kit.inc"
#include "sets/church.inc"

ChurchAltarShot(ChurchFirstMorning, <0, 0.7, -1.15>, 0)
