// The motel at night, gloomy under its neon. The hero trudges to the door.
#include "kit/kit.inc"
#include "sets/town.inc"

TiltedCamera(TownAtMotel(<-2, 1.3, -16.5>), TownAtMotel(<-4.4, 4.6, -2>), 72, 3)
Outdoors(Night, 100)
Town()
Mist(Midnight, 50, 1)
Moon(0.84, 0.2, 9)

Hero() Walk(1) Lean(14, 0, 0) RestArms() Look(0, -14) Actor(TownAtMotel(<-0.6, 0, -10.8>), TownAtMotel(<0, 0, 0>))
