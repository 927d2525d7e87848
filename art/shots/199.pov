// The room on the last evening, with the whole town at the window.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<-0.7, 1.25, -2.55>, <-0.1, 0.84, 1>, 58, -4)
RoomSiege(true)
#declare RoomBlindFoot = 1.95;
RoomMessyThenTidy(<-0.2, 0, -2>)

Hero() Walk(0.9) Hips(y * 0.76) Lean(20, 12, 0) Look(20, 14) Glance(Right) Mood(Afraid)
Hand(Left, <-0.08, 1.15, 0.3>, Fist) Hand(Right, <0.42, 1.05, 0.05>, Spread)
Actor(<0.4, 0, -0.65>, <-0.3, 0, -3>)
