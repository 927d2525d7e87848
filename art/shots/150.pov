// The old cemetery under the moon, with a lantern at the gates and one at the guard's shack.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.2, 1.2, -11.8>, <0.9, 2.8, 0>, 72)
Outdoors(Night, 140) Moon(0.35, 0.17, 15)
#declare FaceLight = <0.5, 0.36, 0.32>;
CemeteryFront(0, 0) CemeteryLocked(Left)
CemeteryLantern(<1.84, 1.23, -0.58>, 2)
CemeteryFog(1)
Hero() Walk(-1) Hips(y * 0.8) Lean(22, 0, 0) Look(25, 15) Mood(Worried) Actor(<0.1, 0, -6.4>, <3, 0, -5.6>)
