// His turn: eyes shut and one foot out over the drop. Of the man before him only the legs and the hat are left.
#include "kit/kit.inc"
#include "sets/line.inc"

TiltedCamera(<1.5, 0.2, -4.1>, <0.3, 0.55, 0>, 62, 7)
DesertLight(Dawn, 115, 12) DesertSky(-14, 0.6, 0.45)
LineCliff() LineCanyon()
DesertBird(0.8, 0.2, 14, 0.6) DesertBird(0.91, 0.33, 10, -0.4)

#for (Nth, 1, 7) LineWaiter(Nth + 3) Actor(LineLastPlace(Nth) + <-0.2, 0, -0.2>, LineLastPlace(Nth - 1)) #end
LineWaiter(2) Foot(Left, <-0.3, 0.15, 0.3>) Foot(Right, <0.3, 0.05, -0.3>)
Featured(object { Figure() rotate <0, 120, 172> translate <1.9, -0.25, 0.3> })
Featured(object { LineFedora(Slate) rotate <20, 0, -35> translate <1.9, 0.4, -0.2> })

Hero() Mood(Asleep + <0, 14, 0.004, -0.3, 0>) Lean(4, 0, 0) Look(25, 4) Foot(Left, <-0.1, 0.2, 0.62>)
Stretch(Left, -50, -20, Spread) Stretch(Right, 120, -50, Relaxed) Actor(<0.1, 0, -0.55>, <3, 0, -1.6>)
