// The storage room from the right.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<1.1, 1.4, -2.3>, <0, 0.72, 0.7>, 62)
ChurchStorage(ChurchSecondMorning)
