// The safe by moonlight. He listens to it.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<0.25, 0.5, -1.3>, <-0.38, 0.47, 0.05>, 58)
RoomNight(MotelMoonlight * 1.4, 8, 38)
Room(false)
SafeClosedThenOpen(RoomMiddle, <-0.1, 0, -2>)

Hero() Kneel() Hips(<0, 0.3, -0.25>) Lean(62, 0, 0) Look(0, 52) CockHead(18) Glance(Right) SafeMood(Stern)
Hand(Left, <-0.25, 0.05, 0.4>, Spread) Hand(Right, <0.3, 0.56, 0.35>, Relaxed) Elbow(Right, x)
Actor(<-0.18, 0, 0.38>, <0.2, 0, -2>)
