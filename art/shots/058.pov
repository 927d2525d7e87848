// The monastery ruins in the heat of noon. He has his shovel, and shades his eyes toward the shack on the hill.
#include "kit/kit.inc"
#include "sets/ruins.inc"

Camera(<-1.4, 1.0, -15>, <-8, 5.7, 20>, 40)
#declare Cloudiness = 0.05;
Outdoors(Noon, 140)
Ground(Sand) Horizon() Scrub(<-20, 0, -10>, <20, 0, 6>, 330)
Ruins() RuinsHill()

object { RuinsColumn(0.8) translate <-4.9, 0, -7.6> }
RuinsRubble(<-4.6, 0, -6.2>, 1.8, 7) RuinsRubble(<-6.5, 0, -2>, 2.5, 12) RuinsRubble(<1, 0, 1>, 3, 10)
#for (_n, 0, 2)
    #declare Place = InView(0.5 + _n * 0.08, 0.15 - mod(_n, 2) * 0.07, 30 + _n * 6);
    object { RuinsBuzzard rotate z * (_n * 22 - 20) Billboard(Place) }
#end

Hero() Lean(-3, 0, 0) Look(-10, 12) Mood(Tired)
Hand(Left, <-0.12, 1.66, 0.2>, Relaxed) Elbow(Left, -x)
Hand(Right, <0.36, 1.16, 0.2>, Fist) Hold(Right, object { Shovel translate y * -0.3 })
Actor(<-1.7, 0, -7.2>, <-14, 0, 30>)
