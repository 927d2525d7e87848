// The safe on the last day. He is ready to try a bottle.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<-1.2, 0.5, -1.45>, <-0.35, 0.6, 0.1>, 60, 4)
RoomSun(Morning, 12, 38)
Room(false)
SafeClosedThenOpen(RoomMiddle, <-1.2, 0, -2>)

Hero() Kneel() Hips(<0, 0.34, -0.1>) Lean(16, 0, 0) Look(10, -4) SafeMood(Angry)
Hand(Right, <0.35, 0.56, 0.25>, Spread) Hand(Left, <-0.42, 0.92, 0.15>, Fist) Elbow(Left, <-1, -0.5, 0>)
Hold(Left, object { Bottle(Lime) translate y * -0.15 rotate z * 200 })
Actor(<0.02, 0, 0.15>, <-1.2, 0, -2>)
