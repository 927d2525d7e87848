// The safe on the first evening: he has heaved it onto the bed.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<0.55, 1.1, -1.65>, <1.05, 1.0, 0.2>, 54)
RoomSunset(25)
#declare RoomLampLit = true;
#declare RoomBlindFoot = 1.55;
Room(false)
SafeClosedThenOpen(<0.8, RoomBedTop - 0.02, 0.05>, <0.75, 0, -2>)

Hero() Sit(RoomBedTop) Lean(14, 0, 8) Look(18, -2) Glance(Right) SafeMood(Worried)
Hand(Right, <0.46, 1.07, 0.06>, Relaxed) Elbow(Right, <1, 0, -1>)
Actor(<1.42, 0, -0.05>, <0.9, 0, -2>)
