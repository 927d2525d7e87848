// The second dream: the hero's bed drifts on a black sea, and a far orb speaks through his mouth.
#include "kit/kit.inc"
#include "sets/dream.inc"

Camera(<0, 1.35, -3.4>, <0, 1.25, 0>, 60)
#declare Hour = Night;
#declare Orb = InView(0.8, 0.28, 80);
#declare RimLight = <0.4, 0.7, 0.5>;
#declare FaceLight = <0.55, 0.5, 0.4>;
Shade(<0.14, 0.16, 0.3>) Sunlight(<0.4, 0.6, 0.45>, vnormalize(Orb))
DreamSky(Orb - Eye, 0.8, array[5] { Teal, Petrol, Petrol, Midnight, Pitch }) Stars()
DreamSea()
DreamOrb(Orb, 4.6)
object { DreamDoor() rotate z * 10 translate <-5.8, -0.3, 9> }
Reseed(2)
object { Saguaro(5, Pine) rotate z * -12 translate <10.3, -1.8, 16> }
object { Saguaro(4, Pine) rotate z * 8 translate <1, -1.2, 26> }
#for (Index, 0, 3)
    object {
        DreamTumbler scale 0.17 + Index * 0.02 rotate z * sin(Index * 2) * 15
        Billboard(InView(0.4 + Index * 0.07, 0.38 - Index * 0.09, 2.2))
    }
#end

Featured(object { DreamBed() rotate <2, 115, 3> translate <-0.4, 0.1, -0.3> })
Hero() Sit(0.02) Lean(4, 0, 0) Look(15, 6) Mood(Afraid)
BothHands(<0.32, -0.05, -0.1>, Spread, -z)
Wear(union {
    object { Ellipsoid(<0, -0.085, 0.09>, <0.048, 0.04, 0.018>) Glow(Pine) }
    object { Ellipsoid(<0, -0.085, 0.1>, <0.03, 0.024, 0.018>) Glow(Venom) }
})
Actor(<-0.75, 0.57, -0.45>, <1, 0, -1.8>)
