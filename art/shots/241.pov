// The hero trudges through the dunes by moonlight.
#include "kit/kit.inc"
#include "sets/escape.inc"

Camera(EscapeOnDunes(0, 0) + <-0.6, 2.1, -4.9>, EscapeOnDunes(0, 0) + <-0.6, 1.45, 0>, 60)
DesertLight(Night, 80, 13) DesertSky(22, 0.7, 0.45) Moon(0.8, 0.14, 14)
Sunlight(<0.4, 0.75, 1.1>, Heading(80, 13))
EscapeDunes() DesertSkyline(2)

Reseed(4)
object { DesertDeadTree(3.4, Peat) translate EscapeOnDunes(-4.6, 4) - y * 0.1 }
object { DesertSkull scale 1.2 rotate y * -20 translate EscapeOnDunes(-2.2, 0.6) }
#for (Step, 1, 44)
    #declare Print = <-Step * 0.2 - 1.4 * sin(Step / 7) + mod(Step, 2) * 0.2, 0, Step * 0.45>;
    object { Ellipsoid(EscapeOnDunes(Print.x, Print.z), <0.1, 0.035, 0.16>) Glow(Midnight) }
#end
#declare FaceLight = <0.6, 0.45, 0.35>;
Hero() Walk(1) Lean(17, 0, 4) Mood(Tired) Look(10, 8) #declare Whiskers = Stubble;
Hand(Left, <-0.3, 1.15, 0.42>, Fist) Hold(Left, cylinder { <0, -1.3, 0.2>, y * 0.35, 0.022 Paint(Umber) })
Actor(EscapeOnDunes(0.3, 0), <3, 0, -3>)
