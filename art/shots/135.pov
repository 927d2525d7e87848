// The safe in the third afternoon, sat on the chair for questioning.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<0.1, 0.95, -1.6>, <-0.35, 0.9, 0>, 56)
RoomSun(Afternoon, -10, 24)
#declare RoomChairPlace = Facing(RoomMiddle + z * 0.05, <-0.2, 0, -2>);
Room(false)
SafeClosedThenOpen(RoomMiddle + <0, 0.44, -0.02>, <-0.2, 0, -2>)

Hero() Crouch() Hips(<0, 0.52, -0.14>) Lean(26, 0, 0) Look(-22, 16) Glance(Right) SafeMood(Angry)
Hand(Left, <-0.1, 0.8, 0.42>, Pointing)
Actor(<0.2, 0, 0>, <-1, 0, -1>)
