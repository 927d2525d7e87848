// The field from above, later in the day. The hero picks his way through it with his arms held high.
#include "kit/kit.inc"
#include "sets/plain.inc"

TiltedCamera(<0.3, 2.7, -2.7>, <0, 1.05, 2>, 60, 4)
DesertLight(Afternoon, 125, 28) DesertSky(30, 2, 0.5)
PlainField()
Featured(object { PlainColumns(Scarlet, Lemon) scale 1.2 translate <-1.25, 0, 0.3> })
Featured(object { PlainColumns(PlainBlue, Chalk) scale 1.2 translate <1.45, 0, 0.4> })
object { PlainBarrels(PlainBlue, Chalk) translate <-0.95, 0, 1.7> }
object { PlainBarrels(Scarlet, Lemon) translate <1, 0, 1.9> }

Hero() Walk(1) Foot(Right, <0.15, 0.3, 0.35>) HandsUp() Mood(Worried) Look(15, 12) Actor(<0.1, 0, 0.8>, <0, 0, -3>)
