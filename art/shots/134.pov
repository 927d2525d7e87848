// The room in the heat of the third afternoon. He sits and schemes.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<0.35, 1.1, -2.4>, <-0.1, 0.7, 0.3>, 58)
RoomSun(Afternoon, -22, 26)
#declare RoomChairPlace = Facing(<0.55, 0, -0.55>, <-0.5, 0, -2>);
RoomMessyThenTidy(<0.2, 0, -2>)

Hero() Sit(0.45) Lean(20, 0, 0) Look(-5, 14) Glance(Right) Mood(Stern)
Hand(Right, OnTrunk(<0.04, 0.5, 0.2>), Fist) Elbow(Right, -y)
Actor(<0.55, 0, -0.55>, <-0.5, 0, -2>)
