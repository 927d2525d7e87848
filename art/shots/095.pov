// The nave from the right-hand pews, against the morning sun.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<2.2, 1.8, 1.6>, <-0.4, 1.7, 8>, 66)
ChurchNave(ChurchSecondMorning) ChurchNaveAir()
