// The safe on the second morning. He gives it a shake.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<-0.85, 1.42, -1.6>, <-0.52, 1.36, 0.2>, 54, 6)
RoomSun(Morning, 20, 20)
Room(false)
SafeClosedThenOpen(<-0.72, 1.02, -0.05>, <-0.6, 0, -2>)
#if (Frame = 1)
    // The strokes of its rattling.
    #for (Stroke, 10, 70, 20)
        cylinder { y * 0.38, y * 0.47, 0.007 rotate z * Stroke Glow(Cream) Billboard(<-0.72, 1.3, -0.2>) Airy() }
    #end
#end

Hero() Lean(4, 0, 3) Look(-5, 0) CockHead(12) Glance(Right) SafeMood(Stern)
MotelTouch(Left, <-0.4, 1.1, -0.15>, Relaxed, <-0.28, 0, 0.02>, <-0.6, 0, -2>)
MotelTouch(Right, <-0.62, 1.03, -0.02>, Relaxed, <-0.28, 0, 0.02>, <-0.6, 0, -2>)
Actor(<-0.28, 0, 0.02>, <-0.6, 0, -2>)
