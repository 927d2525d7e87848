// The old man by his spyglass, with the ruins in the window. He has watched the digging, and is not impressed.
#include "kit/kit.inc"
#include "sets/hermitage.inc"

Camera(<0.75, 1.55, 0.75>, <1.3, 1.4, -1.2>, 58)
DesertLight(Noon, 215, 40) DesertSky(0, 1, 0.42) Shade(<0.2, 0.18, 0.28>)
HermitageHill(<2, 0, -105>) Hermitage(0)
Spot(<0.6, 1.8, -0.3>, <1.6, 1.3, -0.7>, <0.5, 0.45, 0.36>, 1.1, 40)

OldMan() Mood(Talking * <0.8, -2, 1, 1, 1>) Look(14, 18)
Hand(Left, <-0.42, 1.22, 0.25>, Spread) Elbow(Left, -y) Hand(Right, <0.12, 1.15, 0.36>, Fist)
Hold(Right, object { Mug(Cream) translate z * 0.05 }) Actor(<1.55, 0.08, -0.65>, <0.2, 0, 0.5>)
