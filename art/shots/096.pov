// The book on the altar, from the right: shut, open beside the key, and with the key gone.
// Frames: 3
#include "kit/kit.inc"
#include "sets/church.inc"

ChurchAltarShot(ChurchSecondMorning, <0.5, 0.65, -1.1>, 0)
