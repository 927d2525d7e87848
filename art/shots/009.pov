// The dusty sedan under the warehouse's one bulb, which is out in the first frame and on in the second.
// Frames: 2
#include "kit/kit.inc"
#include "sets/warehouse.inc"

Camera(<2.5, 1.75, 4.7>, <-0.2, 1.3, 9.4>, 58)
Sky(Dawn) Shade(<0.11, 0.11, 0.27>)
WarehouseInside((Frame = 2))
object { WarehouseFind() rotate y * 186 translate <0, 0.02, 10> }

#declare FaceLight = <0.3, 0.24, 0.2> * (Frame = 2 ? 1 : 0.3);
#declare RimLight = FaceLight * 2;
#declare RimSide = Left;
Hero() Lean(14, 0, 0) Look(-38, 4) Mood(Worried) Hand(Right, <0.15, 1.1, 0.5>, Spread)
Actor(<1.5, 0, 9.1>, <-1, 0, 7.9>)
