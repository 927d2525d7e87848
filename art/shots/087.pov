// The room on the third morning. He is not yet awake enough to stand straight.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-2.1, 1.45, -1.9>, <0.2, 0.85, 0.2>, 68)
RoomSun(Morning, -18, 24)
RoomMessyThenTidy(<-2, 0, -1>)

Hero() Lean(8, 0, 5) Look(10, 0) CockHead(8) Mood(Tired * <0.8, 2, 1, 2, 0>)
Hand(Left, OnTrunk(<-0.19, 0.6, 0.06>), Spread) Elbow(Left, <-0.5, -1, 0.3>)
Actor(<-0.3, 0, -1.1>, <-2.2, 0, -1.4>)
