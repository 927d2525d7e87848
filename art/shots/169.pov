// The nave on the last day, not quite level, with a candle on every pew.
#include "kit/kit.inc"
#include "sets/church.inc"

TiltedCamera(<-0.1, 1.55, 1.8>, <0.3, 1.8, 9>, 68, 6)
ChurchNave(ChurchLastMorning) ChurchNaveAir()
ChurchVigil()
