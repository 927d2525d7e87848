// The safe on the third morning, with his chin on it.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-1.7, 0.62, -0.8>, <-0.5, 0.5, 0.15>, 58)
RoomSun(Morning, -18, 30)
Room(false)
SafeClosedThenOpen(RoomMiddle, <-2, 0, -1.4>)

Hero() Kneel() Hips(<0, 0.26, -0.2>) Lean(42, 0, 0) Look(0, 34) CockHead(10) SafeMood(Tired)
Hand(Left, <0.02, 0.57, 0.5>, Relaxed) Hand(Right, <0, 0.58, 0.42>, Relaxed) Elbow(Left, -x) Elbow(Right, x)
Actor(<-0.16, 0, 0.32>, <-2, 0, -1.4>)
