// The store in the last glow, closed. The hero reads the card on its door.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtStore(<2.6, 1.5, -9.4>), TownAtStore(<0.2, 2.9, 0>), 62)
TownLastGlow(120)
Town()
Lamp(TownAtStore(<0, 2.7, -1.8>), Lamplight * 0.6, 2.2)

Hero() Lean(8, 0, 0) Ponder(Right) Look(40, 6)
Actor(TownAtStore(<0.2, 0, -5>), TownAtStore(<0.6, 0, 0>))
