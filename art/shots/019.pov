// The motel at dawn, across its empty pool. The hero makes for the office.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtMotel(<-2, 4.3, -17.5>), TownAtMotel(<-3.8, 4.2, -2>), 74)
Outdoors(Dawn, 128)
Town()

Hero() Walk(1) Look(-50, 10) Mood(Tired) Actor(TownAtMotel(<0, 0, -8>), TownAtMotel(<0, 0, 0>))
