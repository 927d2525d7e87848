// The safe by the light of the television. His hand tries a dial.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<-0.05, 0.55, -1.15>, <-0.62, 0.38, 0>, 56, -5)
RoomNight(MotelNeon, 25, 34)
#declare RoomScreenLit = true;
Room(false)
SafeClosedThenOpen(RoomMiddle, <-0.4, 0, -2>)

Featured(object {
    SafeHand((Frame = 1 ? Pointing : Spread)) Along(<-1, 0.25, 0.45>) translate <-0.2 + Frame * 0.04, 0.27, -0.38>
})
