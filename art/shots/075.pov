// The nave by moon and candle.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<0.3, 1.6, 1.6>, <-0.1, 1.8, 9>, 70)
ChurchNave(ChurchNight) ChurchNaveAir()
ChurchVigil()
