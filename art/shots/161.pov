// The room on the fourth morning. He stretches.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-2.2, 1.25, 0.75>, <0.7, 0.62, 0.1>, 70)
RoomSun(Morning, -25, 22)
RoomMessyThenTidy(<-2, 0, 0>)

Hero() Sit(RoomBedTop) Lean(-6, 0, -6) Look(0, 8) Mood(Asleep + <0, 6, 0.006, 0, 0.8>)
Hand(Left, <-0.42, 1.55, 0>, Fist) Hand(Right, <0.3, 1.3, -0.05>, Fist) Elbow(Left, -x) Elbow(Right, <1, 0.3, 0>)
Actor(<0.45, 0, 0.65>, <-2, 0, 0.8>)
