// The first dream: a man in a white cowboy suit touches his hat, before a moon like the dial of a safe.
#include "kit/kit.inc"
#include "sets/dream.inc"

TiltedCamera(<0, 1.45, -2>, <0, 1.6, 0>, 62, 7)
#declare Hour = Dusk;
Shade(<0.36, 0.28, 0.42>) Sunlight(<0.62, 0.6, 0.45>, Heading(215, 22))
DreamSky(InView(0.4, 0.36, 1) - Eye, 0.85, array[5] { Amber, Ember, Rose, Orchid, Eggplant })
DreamFloor()
object { DreamDial() scale 26 Billboard(InView(0.4, 0.36, 100)) }
object { DreamDoor() rotate y * 15 translate <3.4, 0, 7> }
Reseed(3)
object { Saguaro(4.4, Teal) rotate z * 186 translate <-7.4, 9.3, 12> }
object { Saguaro(2.6, Teal) translate <-6, 0, 9> }
#for (Index, 0, 3)
    object {
        DreamTumbler scale 0.22 rotate z * (12 - Index * 9)
        Billboard(InView(0.67 + Index * 0.085, 0.42 - Index * 0.09, 2))
    }
#end

DreamCowboy() Lean(6, 0, 0) Look(-6, 2) Glance(-0.3) Mood(Talking * <0.8, -3, 0, 0, 1>)
Hand(Right, <0.26, 1.58, 0.16>, Relaxed) Elbow(Right, <1, -1, 0.3>)
Hand(Left, <-0.4, 1.3, 0.24>, Spread) Elbow(Left, -y)
Actor(<-0.2, 0, -0.2>, <0.1, 0, -2>)
