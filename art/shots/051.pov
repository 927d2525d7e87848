// The storage room: old brooms, a box of robes and the locked cellar doors.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<0.2, 1.3, -2.7>, <0, 0.8, 1>, 60)
ChurchStorage(ChurchFirstMorning)
