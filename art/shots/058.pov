// The monastery ruins in the heat of noon, from the ground: arches that hold up nothing, a white sky, and the
// hero leaning on his shovel, sizing up where to dig.
#include "kit/kit.inc"
#include "sets/ruins.inc"

Camera(<0.9, 0.32, -10.6>, <-3.2, 3.1, 2>, 62)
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

Hero() Lean(6, 0, 4) Look(-34, 6) Mood(Tired) HandInPocket(Left)
Hand(Right, <0.3, 1.02, 0.3>, Fist) Elbow(Right, <1, 0, -0.3>) Hold(Right, object { Shovel rotate x * 8 translate y * -0.55 })
Actor(<-0.7, 0, -8.1>, <2, 0, -10.5>)
