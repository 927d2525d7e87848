// The nave from the rafters, in the afternoon.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<-1.8, 3.1, 1>, <0.8, 1.7, 7.5>, 64)
ChurchNave(ChurchAfternoon) ChurchNaveAir()
