// The safe on the last evening, under the eyes of the town.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<-1.55, 0.62, -0.55>, <0.1, 1.05, 1.2>, 60, 5)
RoomSiege(true)
#declare RoomBlindFoot = 1.95;
#declare RoomChairPlace = Facing(<-0.5, 0, 0.55>, <-1.8, 0, -0.9>);
Room(false)
SafeClosedThenOpen(<-0.5, 0.44, 0.48>, <-1.8, 0, -0.9>)

Hero() Kneel() Lean(12, 0, 8) Look(5, 4) Glance(Right) SafeMood(Worried + <0.3, 4, 0.004, 0, 0.4>)
Hand(Right, <0.3, 0.8, 0.1>, Relaxed) Hand(Left, <0.1, 0.75, 0.35>, Pointing)
Actor(<0.14, 0, 0.25>, <-1, 0, -1.5>)
