// The safe on the fourth morning, between his hands.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-0.25, 1.15, 0.55>, <0.85, 0.86, 0.55>, 64)
RoomSun(Morning, -35, 24)
Room(false)
SafeClosedThenOpen(<0.85, RoomBedTop - 0.02, 0.5>, <-1, 0, 0.55>)

Featured(object { SafeHand(Spread) Along(<1, 0.35, 0.15>) translate <0.6, 0.76, 0.2> })
#if (Frame = 1)
    Featured(object { SafeHand(Spread) scale <-1, 1, 1> Along(<1, 0.35, -0.15>) translate <0.6, 0.76, 0.81> })
#end
