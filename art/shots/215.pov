// A green light stands in the desert, and his feet take him toward it.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-14, 1.1, -92>, <-8, 9, 0>, 56)
RitualNight(-70) Moon(0.14, 0.16, 8)
Ground(RitualEarth) Horizon() Scrub(<-26, 0, -89>, <6, 0, -40>, 420) Ruins() RuinsHill()

#for (_n, 0, 4)
    cone {
        <0, 0, 14 + _n>, 0.6 + _n * 0.7, <0, 70, 14 + _n>, 0.3 + _n * 1.8 open
        Veil((_n < 2 ? Venom : Moss), 0.2 - _n * 0.02)
    }
#end
Halo(<0, 2, 22>, Leaf, 34, 0.9) Halo(<0, 2, 16>, Venom, 14, 1)
Spot(<0, 14, -10>, <-13, 0, -80>, <0.2, 0.75, 0.1>, 70, 4)
#for (_n, -3, 3) RitualFlame(<_n * 3.4, 0, -3>, 2) #end

Reseed(6)
object { Saguaro(4.4, Moss) translate <-9.7, 0, -83> }
object { Saguaro(3.6, Moss) translate <-21.5, 0, -72> }
object { Saguaro(3.6, Moss) translate <-1, 0, -55> }
RitualBush(<-12.3, 0, -88.4>, 0.8, Forest)
#declare RimLight = <0.6, 1.4, 0.6>;
Hero() Run(Left) Look(10, 22) Actor(<-14.75, 0, -87.2>, <-4, 0, -80>)
