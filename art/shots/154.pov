// Fog among the graves. Every stone bears the same date, and no name.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<0.2, 1, 0>, <0, 1.3, 6>, 60)
Outdoors(Night, 125) Moon(0.17, 0.15, 12)
CemeteryYard(false) CemeteryFog(1.8) Mist(Cobalt, 7, 0.3)
#declare FaceLight = <0.45, 0.3, 0.24>;

#local _stones = array[7] {
    <-0.85, 0, 2.4>, <1.25, 0, 2.6>, <-1.7, 0, 3.9>, <-0.65, 0, 4.6>, <2.2, 0, 4.5>, <-2.8, 0, 5.5>, <1.4, 0, 5.8>
}
#for (_n, 0, 6)
    object {
        CemeteryHeadstone(mod(_n * 4, 5), Bone) rotate <0, _stones[_n].x * 9, 7 * sin(_n * 2 + 1)> translate _stones[_n]
    }
#end
object { CemeteryCrow scale <-1, 1, 1> translate <1.17, 0.98, 2.66> }
CemeteryCandle(<-0.45, 0, 4.3>, 0.25)
Spot(<0.5, 2.2, 0.3>, <0, 0.5, 2.6>, <0.55, 0.5, 0.36>, 2.6, 45)

Hero() Walk(0.6) Lean(14, 0, 0) RestArms() Offer(Left) Look(25, -4) Mood(Worried) Actor(<0.4, 0, 3.5>, <-0.6, 0, 0>)
