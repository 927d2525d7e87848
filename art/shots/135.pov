// The safe in the third afternoon, sat on the chair for questioning.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-1.25, 0.7, -1.25>, <0.05, 0.95, 0.25>, 58)
RoomSun(Afternoon, -10, 24)
#declare RoomChairPlace = Facing(RoomMiddle + z * 0.05, <-1.7, 0, -1.5>);
Room(false)
SafeClosedThenOpen(RoomMiddle + <0, 0.44, -0.02>, <-1.7, 0, -1.5>)

Hero() Crouch() Hips(<0, 0.52, -0.14>) Lean(26, 0, 0) Look(-22, 16) Glance(Right) SafeMood(Angry)
Hand(Left, <-0.1, 0.8, 0.42>, Pointing)
Actor(<0.2, 0, 0>, <-1, 0, -1>)
