// The shopkeeper has been waiting at dusk, and holds out his hands for what he was promised.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownStoreOpen = true;
Camera(TownAtStore(<2.8, 1.35, -13.3>), TownAtStore(<1.45, 2, -3>), 50)
Outdoors(Dusk, 170)
Town()

Shopkeeper() Lean(7, 0, -3) Offer(Left) Offer(Right) Look(0, 6) CockHead(9) Glance(Right)
Actor(TownAtStore(<3.05, 0, -10.9>), TownAtStore(<2.2, 0, -13>))
Hero() HandsInPockets() Lean(3, 0, -3) Look(15, -8) Mood(Worried)
Actor(TownAtStore(<2.1, 0, -10.8>), TownAtStore(<3.2, 0, -11.1>))
