// The guard's shack in the morning, amid its junk.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(CemeteryAtShack(<-1.3, 0.35, -4.6>), CemeteryAtShack(<0.3, 2.3, 0>), 70)
Outdoors(Morning, 148)
CemeteryFront(0, 0)
#for (_i, 0, 3) Puff(CemeteryAtShack(<1.8 + _i * 0.4, 4.7 + _i * 0.2, 1>), Bone, 0.2 + _i * 0.08, 0.8) #end
