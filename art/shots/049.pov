// The nave from the aisle: pews, the altar, and the small door to its right.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<0, 1.9, 1.3>, <0, 1.75, 9>, 68)
ChurchNave(ChurchFirstMorning) ChurchNaveAir()
