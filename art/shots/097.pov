// The storage room on the second morning, from high in the right corner: warm sun across the box of robes and
// the swept floor, the cellar doors just below.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<1.6, 2.3, -2.0>, <0.05, 0.4, 0.8>, 66)
ChurchStorage(ChurchSecondMorning)
