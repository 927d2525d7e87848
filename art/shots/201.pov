// Clippings and letters spill out, and he begins to remember.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<-0.25, 1.15, -1.75>, <-0.36, 0.55, 0>, 58)
// Only the lamp shows, whatever the hour.
#declare Hour = Night;
Shade(<0.09, 0.08, 0.15>)
#declare FaceLight = <0.36, 0.3, 0.24>;
Spot(<0.2, 2.1, -1.1>, <-0.4, 0, -0.3>, <0.85, 0.72, 0.5>, 2.3, 30)
Room(false)
Featured(object { Safe(true) Facing(<-0.75, 0, 0.2>, <-0.4, 0, -2>) })

Reseed(5)
#for (Sheet, 0, 27)
    object {
        SafePaper(Sheet) rotate <84, Between(-45, 45), 0>
        translate <mod(Sheet, 7) * 0.2, Sheet * 0.002, div(Sheet, 7) * -0.15> + <Between(-1.21, -1.09), 0.03, -0.15>
    }
#end

Hero() Kneel() Hips(<0, 0.3, -0.2>) Lean(22, 0, 0) Look(8, 10) Glance(Right) Mood(Worried + <0.3, 0, 0.006, 0, 0.4>)
Hand(Right, <0.22, 0.54, 0.28>, Fist)
Hold(Right, object { SafePaper(0) rotate <25, 160, 0> translate <0.07, 0.1, 0.03> })
Hand(Left, OnTrunk(<-0.19, 0.6, 0.03>), Relaxed) Elbow(Left, <-0.4, -1, 0.5>)
Actor(<0, 0, 0.1>, <-0.6, 0, -2>)
