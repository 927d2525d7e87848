// The head of the line walks off a cliff, one more in each frame. Only the hero has noticed.
// Frames: 5
#include "kit/kit.inc"
#include "sets/line.inc"

Camera(<-3.6, 1.5, -14.2>, <-2.3, -0.2, 0>, 60)
DesertLight(Dawn, 100, 12) DesertSky(14, 1.2, 0.42)
LineCliff() LineCanyon()
DesertBird(0.78 + 0.04 * sin(Frame * 1.257), 0.14 + 0.03 * cos(Frame * 1.257), 11, mod(Frame, 2) - 0.5)
DesertBird(0.9 - 0.03 * cos(Frame * 1.257), 0.55 + 0.03 * sin(Frame * 1.257), 9, 0.5 - mod(Frame, 2))

// Five people repeat down the line, so that the last frame leads back to the first.
#for (Nth, 0, 13)
    LineWaiter(mod(Nth + Frame, 5))
    #if (Nth = 0) Foot(Right, <0.1, 0.2, 0.55>) #end
    Actor(LineLastPlace(Nth), LineLastPlace(Nth - 1))
#end
#for (Nth, 1, 2)
    #declare Who = mod(Frame - Nth + 5, 5);
    Featured(object {
        LineFaller(Who) rotate y * 110 rotate z * (Who = 3 ? 0 : -Nth * 48 - Who * 16)
        translate <0.7 + Nth * 0.55, 2.2 - Nth * 2.7 - Who * 0.16, 0>
    })
#end

Hero() Mood((Frame > 2 ? Afraid : Worried)) Look((Frame > 3 ? 22 : -8), 0) Glance((Frame > 3 ? 0.5 : -1))
Point(Left, -75, -12) Actor(<-4.2, -0.3, -12.1>, <-2.6, 0, -14.2>)
