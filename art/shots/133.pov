// Main street from above on the third afternoon, with the tent up behind the bar.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare CloudDrift = 2;
#declare SunElevations[Afternoon] = 21;
Camera(<0.8, 7, -30>, <0.8, 5, 5>, 55)
Outdoors(Afternoon, 218)
Town() Tent(TentUp)

Hero() Walk(1) Actor(TownUnder(0.42, 0.96), <20, 0, 0>)
#declare Pitchman = TownUnder(0.6, 0.97);
Clown() Hand(Right, <0.35, 1.3, 0.2>, Fist) Actor(Pitchman, Eye)
#declare Colors = array[3] { Scarlet, Mint, Lemon }
#for (Index, 0, 2)
    #declare Aloft = <Index * 0.4 - 1.1, 2.4 + mod(Index, 2) * 0.4, 0>;
    TownBalloon(Pitchman + <-0.35, 1.3, -0.2>, Pitchman + Aloft, Colors[Index])
#end
TentGarland(InView(-0.05, -0.06, 15), InView(1.05, -0.02, 15))
