// The store, closed for the night, and the church glowing beyond it.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChanting = true;
Camera(TownAtStore(<-2.4, 1.2, -10.2>), TownAtStore(<3.2, 3.2, 0>), 72)
Outdoors(Night, 140)
Town()
Halo(TownAtChurch(<0, 3, 15>), Mint, 14, 0.5)
Lamp(TownAtStore(<0, 2.6, -1.6>), Lamplight * 0.45, 1.8)

Hero() Look(-20, 4) Mood(Worried) CrossArms() Actor(TownAtStore(<1.9, 0, -6.8>), TownAtChurch(<0, 0, 0>))
object { TownCat scale 1.4 translate <-0.8, 0.2, -1.5> transform { TownStoreFrame } }
