// The cemetery's gates, closed, in the morning.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<1.3, 0.9, -6.2>, <0, 1.9, 0>, 62)
Outdoors(Morning, 128)
CemeteryFront(0, 0)
Hero() RubNeck(Right) Look(-25, 16) Mood(Worried) Actor(<-1, 0, -2.2>, <3, 0, -4>)
