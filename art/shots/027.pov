// The room on the first evening: he wakes on the edge of the bed, in the last of the sunset.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-1.55, 1.2, -2.25>, <0.3, 0.7, 0.6>, 58)
RoomSunset(25)
#declare RoomLampLit = true;
#declare RoomBlindFoot = 1.55;
RoomMessyThenTidy(<-0.6, 0, -2>)

Hero() Sit(RoomBedTop) Lean(12, 0, 0) Look(28, -2) Glance(Right) Mood(Tired)
Hand(Left, OnTrunk(<-0.17, 0.68, -0.02>), Relaxed) Elbow(Left, <-1, 0.3, 0.4>)
Actor(<0.8, 0, -0.18>, <0, 0, -2>)
