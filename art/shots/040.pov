// The store, shut for the night with its blinds drawn, and the church glowing beyond it.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChanting = true;
Camera(TownAtStore(<-2.4, 1.2, -10.2>), TownAtStore(<3.2, 3.2, 0>), 72)
Outdoors(Night, 140)
Town()
Halo(TownAtChurch(<0, 3, 15>), Mint, 14, 0.5)
// One bulb left on over the door, for the card.
Lamp(TownAtStore(<0, 2.35, -0.75>), Lamplight * 0.45, 1.0)

// Blinds drawn down both show windows, as on the door, and no light behind them.
union {
    BothSides(union {
        box { <1.15, 1.12, 0.04>, <3.45, 2.5, 0.07> }
        box { <1.2, 1.06, 0.02>, <3.4, 1.13, 0.05> }
    })
    Paint(Khaki) transform { TownStoreFrame }
}

Hero() Look(-20, 4) Mood(Worried) CrossArms() Actor(TownAtStore(<1.9, 0, -6.8>), TownAtChurch(<0, 0, 0>))
object { TownCat scale 1.4 translate <-0.8, 0.2, -1.5> transform { TownStoreFrame } }
