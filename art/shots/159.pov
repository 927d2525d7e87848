// The room by moonlight, after the cemetery. He is worn out.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-1.7, 1.35, -1.9>, <0.3, 0.6, 0.35>, 56)
RoomNight(MotelMoonlight * 1.4, -8, 32)
#declare RoomLampLit = true;
RoomMessyThenTidy(<-1.4, 0, -2>)
RoomShafts(<0.015, 0.025, 0.07>, -8, 32)

Hero() Sit(RoomBedTop) Lean(24, 0, 0) Look(28, 10) Mood(Tired)
Hand(Left, <-0.15, 0.68, 0.36>, Relaxed) Hand(Right, <0.12, 0.68, 0.36>, Relaxed)
Actor(<0.55, 0, -0.15>, <-0.7, 0, -2>)
