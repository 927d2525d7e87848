// The monastery ruins in the heat of noon. He has his shovel; the shack is on the hill behind.
#include "kit/kit.inc"
#include "sets/ruins.inc"

Camera(<-3, 1.05, -12>, <-2, 3.5, 9>, 68)
#declare Cloudiness = 0.05;
Outdoors(Noon, 140)
Ground(Sand) Horizon() Scrub(<-20, 0, -10>, <20, 0, 6>, 330)
Ruins() RuinsHill()

object { RuinsColumn(0.8) translate <-4.9, 0, -7.6> }
RuinsRubble(<-4.6, 0, -6.2>, 1.8, 7) RuinsRubble(<-6.5, 0, -2>, 2.5, 12) RuinsRubble(<1, 0, 1>, 3, 10)
#for (_n, 0, 2)
    #declare Place = InView(0.22 + _n * 0.09, 0.17 - mod(_n, 2) * 0.1, 26 + _n * 6);
    object { RuinsBuzzard rotate z * (_n * 22 - 20) Billboard(Place) }
#end

Hero() Lean(-3, 0, 0) Look(0, 10) Mood(Tired) Glance(Right)
Hand(Left, <-0.12, 1.66, 0.2>, Relaxed) Elbow(Left, -x)
Hand(Right, <0.36, 1.16, 0.2>, Fist) Hold(Right, object { Shovel translate y * -0.3 })
Actor(<-1.5, 0, -8.7>, <-5, 0, -12>)
