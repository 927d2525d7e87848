// Over the wheel: the townsfolk have linked arms across the road.
#include "kit/kit.inc"
#include "sets/road.inc"
#include "sets/standoff.inc"

#declare TownDeserted = true;
#declare TownChanting = true;
TiltedCamera(<0, 1.2, -20>, <0, 1.15, -10>, 60, -5)
Outdoors(Night, 140)
Town()
Spot(<0, 0.8, -19.5>, <0, 1, -14>, <1.7, 1.35, 0.75>, 6, 36)
RoadInCab(union { RoadDashboard(60, -40) RoadWheel(true) translate y * -0.04 }, <0.5, 0.45, 0.75>)

#for (Index, -4, 4)
    Cultist(Index + 9)
    #if (Index = 0) Local(7) Robed(false) Mood(Happy) #end
    BothHands(<0.1, 0.2, 0.14>, Fist, x) CockHead(sin(Index * 2) * 9)
    Actor(<Index * 0.66 + 0.15, 0, -15.6 + abs(Index) * 0.06>, <Index * 0.5, 0, -22>)
#end
#for (Index, 0, 3) StandoffPatrol(Index, <Index * 2.3 - 3.3, 0, -11.5 + mod(Index, 2)>, <0, 0, -22>) #end
