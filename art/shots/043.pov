// The safe under the neon. He sits up with it.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-0.45, 0.5, -1.55>, <-0.35, 0.5, 0>, 56)
RoomNight(MotelNeon * 1.5, 15, 36)
Room(false)
SafeClosedThenOpen(RoomMiddle, <-0.3, 0, -2>)

Hero() Sit(0.02) Foot(Left, <-0.3, 0, 0.75>) Foot(Right, <-0.05, 0, 0.7>)
Lean(4, 0, 14) Look(12, -4) CockHead(8) Glance(Right) SafeMood(Tired)
Hand(Right, <0.42, 0.56, 0.05>, Relaxed) Elbow(Right, <1, 0.3, -1>)
Actor(<0.03, 0, 0.05>, <0.6, 0, -2>)
