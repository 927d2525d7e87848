// The room later on the third morning: coffee, by the window.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-1.1, 0.9, -2.3>, <-0.1, 0.92, 1>, 62)
RoomSun(Morning, 8, 40)
#declare RoomBlindFoot = 1.7;
RoomMessyThenTidy(<-1.6, 0, -2>)

Hero() Lean(-3, 0, 3) Look(15, -4) Mood(Calm)
Hand(Right, <0.3, 1.22, 0.22>, Fist) Hold(Right, object { Mug(Azure) scale 1.3 })
Hand(Left, <-0.21, 1, 0.03>, Fist) Elbow(Left, -x)
Actor(<0.2, 0, 0.05>, <-0.3, 0, -2>)
