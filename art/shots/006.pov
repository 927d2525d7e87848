// The hero has stepped out of the line, and every head in it has turned.
#include "kit/kit.inc"
#include "sets/line.inc"

TiltedCamera(<0, 1.35, -3>, <0, 1.42, 0>, 58, 3)
DesertLight(Dawn, 140, 11) DesertSky(18, 1, 0.47)
LineDesert()

#declare Nearest = <-1.45, 0, -0.1>;
#declare Pace = <0.45, 0, 0.62>;
#for (Nth, 0, 30)
    LineWaiter(Nth + 2) Mood(Calm * <1.7, 0, 0, 0, 0>) CockHead(0) Look(-48, 0)
    Actor(Nearest + Pace * Nth, Nearest - Pace)
    #if (mod(Nth, 3) = 0)
        #declare Post = Nearest + Pace * Nth + <0.35, 0, -0.6>;
        object { LinePost translate Post }
        object { Wire(Post + y * 0.86, Post + y * 0.86 - Pace * 3, 0.26, 0.028) Paint(Blood) }
    #end
#end

Hero() Walk(1) Mood(Worried) Lean(7, 8, 0) Look(38, 0) Glance(1) Actor(<0.6, 0, -0.95>, <2, 0, -3>)
