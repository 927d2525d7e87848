// The room on the last day. He keeps an eye on the street.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<1.75, 1.75, 0.6>, <-0.7, 0.92, 0.8>, 68)
RoomSun(Morning, 12, 38)
RoomMessyThenTidy(<2, 0, 0>)

Hero() Lean(10, 0, 0) Look(30, 0) Glance(Left) Mood(Stern)
Hand(Left, <-0.15, 1.5, 0.4>, Relaxed) Elbow(Left, -y)
Actor(<-0.05, 0, 1.42>, <1.5, 0, 2.4>)
