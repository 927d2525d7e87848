// The storage room on the last day, from above.
#include "kit/kit.inc"
#include "sets/church.inc"

TiltedCamera(<0, 2.1, -2.1>, <0, 0.72, 0.7>, 64, -5)
ChurchStorage(ChurchLastMorning)
