// The safe on the dresser, holding his coffee.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-0.35, 1.4, -0.95>, <-2, 1.32, -0.65>, 56)
RoomSun(Morning, 50, 14)
Room(false)
SafeClosedThenOpen(<-1.98, 0.88, -0.92>, <0, 0, -1.1>)
object { Mug(Amber) rotate y * -90 scale 1.3 translate <-1.9, 1.465, -0.98> }

Hero() Lean(18, 0, 10) Look(5, 8) Glance(Right) SafeMood(Stern) Hand(Left, OnTrunk(<-0.03, 0.47, 0.2>), Fist)
Elbow(Left, -y)
Actor(<-1.9, 0, -0.25>, <0, 0, -1.4>)
