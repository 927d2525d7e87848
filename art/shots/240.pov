// Patrol cars race toward the green glow. He is going the other way.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-30, 3.2, -62>, <-12, 2.6, 0>, 56)
RitualStorm(-80) StormEye(0.62, 0.2, 66)
Ground(RitualEarth) Horizon() Scrub(<-36, 0, -56>, <0, 0, -10>, 600) Ruins()
Halo(<0, 1, 16>, Leaf, 22, 0.9) RitualRays(<0, 0, 14>, 7, 20)
#declare Gate = RitualMark(0.5, 60);
object { Highway scale <0.6, 1, 0.02> Facing(Mix(RitualMark(0.86, 14), Gate, 0.2), Gate) }
#for (_n, 0, 1)
    #declare Place = Mix(RitualMark(0.86, 14), Gate, _n * 0.3);
    RitualPatrolCar(Place, Gate) Headlights(Place, Gate)
#end
object { Saguaro(5, Moss) translate RitualMark(0.04, 16) }
object { Saguaro(4, Moss) translate RitualMark(0.93, 36) }

#declare Ridge = InView(0.24, 1.22, 3.1);
Hero() Run(Left) Mood(Worried) Look(-25, 14) Glance(Left) Actor(Ridge, Ridge + <-2.4, 0, -2>)
RitualBush(InView(0.5, 1.25, 3), 0.9, Forest) RitualBush(InView(0, 1.2, 3.8), 1.1, Forest)
Lamp(Ridge + <1, 1.6, -0.4>, <0.9, 0.1, 0.05>, 1)
