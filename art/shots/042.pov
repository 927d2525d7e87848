// The room at night, barred with neon. He yawns.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-0.55, 1.55, -2.7>, <0.1, 0.88, 0.6>, 68)
RoomNight(MotelNeon * 1.5, 22, 30)
#declare RoomLampLit = true;
RoomMessyThenTidy(<0.3, 0, -2>)
RoomShafts(MotelNeon * 0.08, 22, 30)

Hero() Lean(-4, 0, 4) Look(8, 8) Mood(Asleep + <0, 8, 0.006, 0, 1>)
Hand(Left, <-0.24, 1.55, -0.08>, Fist) Elbow(Left, <-1, 0.4, 0>)
Hand(Right, <0.4, 1.5, 0>, Fist) Elbow(Right, <1, -1, 0>)
Actor(<0.6, 0, -0.75>, <-1, 0, -3>)
