// A peek through the window of the bar. The same faces are there.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtBar(<-2.6, 1.8, -1.82>), TownAtBar(<-2.4, 1.8, 1>), 78)
Outdoors(Night, 150)
Town()
Lamp(TownAtBar(<-2.6, 2.8, 0.5>), Lamplight * 0.3, 1.4)
Lamp(TownAtBar(<-2.5, 1.7, -0.7>), Lamplight * 0.5, 1)

// Curtains, and the lamp that the locals stand under.
union {
    #declare Curtain = array[5] { <1.1, 1.15>, <1.1, 2.5>, <0.55, 2.5>, <0.95, 1.7>, <0.88, 1.15> }
    BothSides(object { TownCutout(Curtain, 0.03) translate z * 0.22 Stripes(Sand, Ochre, 0.12) })
    cone { <0, 2.5, 1.1>, 0.3, <0, 2.72, 1.1>, 0.04 Paint(Moss) no_shadow }
    sphere { <0, 2.48, 1.1>, 0.08 Glow(Cream) no_shadow }
    translate x * -2.6 transform { TownBarFrame }
}

Bruiser() #declare ReptileEyes = true; Hand(Right, OnTrunk(<0.2, 0.32, 0.32>), Fist) Hold(Right, Booze) Look(-12, -4)
Actor(TownAtBar(<-2.6, 0.2, 0.65>), TownAtBar(<-3.6, 0, -1>))
Local(4) CrossArms() Actor(TownAtBar(<-3.25, 0.25, 0.8>), TownAtBar(<-2, 0, -0.5>))
Local(9) Mood(Sly) Actor(TownAtBar(<-1.85, 0.25, 1.1>), TownAtBar(<-3, 0, 0>))
Hero() Lean(14, 0, 6) RestArms() Hand(Right, <0.25, 1.2, 0.4>, Relaxed) Look(-25, 4) Mood(Worried)
Actor(TownAtBar(<-1.45, 0.15, -0.5>), TownAtBar(<-3.5, 0, -0.3>))
