// The motel at first light, from down in its empty pool, past the diving board. The hero makes for the office.
#include "kit/kit.inc"
#include "sets/town.inc"

Camera(TownAtMotel(<-6.4, 0.1, -8.3>), TownAtMotel(<-2.2, 1.9, 0>), 74)
FirstLight() Outdoors(Dawn, 128)
Town()

Hero() Walk(1) Look(-50, 10) Mood(Tired) Actor(TownAtMotel(<-1.3, 0, -4.6>), TownAtMotel(<0.4, 0, 0>))
