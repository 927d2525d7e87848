// The old cemetery in the morning: the forest on the left, the gates ahead, the guard's shack on the right.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.3, 1.9, -11.8>, <1, 2.3, 0>, 70)
Outdoors(Morning, 128)
CemeteryFront(0, 0)
Hero() Walk(0.7) Look(-35, 4) Actor(<2.3, 0, -6.2>, <-3, 0, -5>)
