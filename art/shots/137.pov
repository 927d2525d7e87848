// The nave in the afternoon, from the aisle a little to the right: the pews, the altar, and the small door to its
// right, where the sun falls.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<0.15, 1.55, 2.0>, <1.05, 1.2, 9>, 58)
ChurchNave(ChurchAfternoon) ChurchNaveAir()
Spot(<1.2, 2.6, 6.6>, <2.35, 0.9, 9>, <1.1, 0.8, 0.5> * 0.6, 2.2, 24)
