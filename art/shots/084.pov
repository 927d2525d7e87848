// The room on the second night, from under the ceiling. He has left the television on.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<0.7, 2.3, -1.9>, <-0.7, 0.8, 0.2>, 64, 3)
RoomNight(MotelNeon, 25, 34)
#declare RoomScreenLit = true;
RoomMessyThenTidy(<0, 0, -2>)

Hero() Lean(-3, 0, 0) Look(0, 26) Mood(Tired) CrossArms()
Actor(<-1.25, 0, -0.3>, <1, 0, -1>)
