// Main street on the third morning, from above the motel's side: the tent going up behind the bar, the town
// standing about to stare at it, and the hero down in the street with the morning shadows long beside him.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare CloudDrift = 12;
#declare Cloudiness = 0.52;
#declare SunElevations[Morning] = 18;
Camera(<-5, 8.5, -30>, <7, 3.2, 14>, 60)
Outdoors(Morning, 200)
Town() Tent(TentRising)

Hero() Ponder(Left) Look(25, 14) Actor(TownUnder(0.3, 0.9), <20, 0, 26>)
Clown() Walk(1) Carry() Hold(Right, object { Crate(0.55, Ochre) translate <-0.2, -0.05, 0.15> })
Actor(TownUnder(0.57, 0.72), <30, 0, -24>)
Reseed(91)
object { TentHoarding() scale 0.7 rotate y * 20 translate TownUnder(0.8, 0.8) }
// The town stands about in the street, every face turned to the tent.
#declare Starers = array[4] { <0.52, 0.84>, <0.58, 0.88>, <0.66, 0.93>, <0.47, 0.8> }
#for (Index, 0, 3)
    Local(Index * 3 + 2) Look(Between(-10, 10), 12) #if (mod(Index, 2)) FoldHands() #else HandsInPockets() #end
    Actor(TownUnder(Starers[Index].x, Starers[Index].y), TentAt(<0, 0, 0>))
#end
