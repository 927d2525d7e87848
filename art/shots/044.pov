// The room on the second morning, in stripes of sun.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<0.9, 1.3, -2.45>, <-0.75, 0.86, 0.4>, 62)
RoomSun(Morning, 20, 32)
#declare RoomChairPlace = Facing(<-1.9, 0, -1.9>, RoomMiddle);
RoomMessyThenTidy(<-0.3, 0, -2>)

Hero() HandInPocket(Left) Look(8, -6) Glance(Left) Mood(Tired)
Actor(<-1.2, 0, -0.55>, <1.5, 0, -1.6>)
