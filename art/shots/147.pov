// The way into the tent, just before the show.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TentAt(<0.8, 1.3, -21.5>), TentAt(<0, 3.6, -10>), 72)
Outdoors(Night, 235)
Town() Tent(TentUp)
Lamp(TentAt(<1.5, 3, -19.5>), Lamplight * 0.5, 3)

Clown() Lean(12, 0, 0) RestArms() Stretch(Right, 75, 0, Spread) Actor(TentAt(<2.5, 0, -17.2>), TentAt(<-1, 0, -21>))
Hero() Look(25, 8) Actor(TentAt(<-1, 0, -17>), TentAt(<0, 0, -10>))
