// The storage room in the afternoon.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<-1, 1.4, -2.4>, <0.1, 0.76, 0.7>, 62)
ChurchStorage(ChurchAfternoon)
