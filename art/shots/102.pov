// The tent is half up, and its posters promise a show tonight.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TentAt(<-3.2, 1.5, -21.5>), TentAt(<-1.6, 4.3, -8>), 72)
Outdoors(Morning, 185)
Town() Tent(TentRising)

Acrobat(1) Lean(-22, 0, 0) Foot(Left, <-0.1, 0, 0.5>) BothHands(<0.05, 0.5, 0.4>, Fist, <1, -1, 0>) Mood(Angry)
Actor(TentAt(<0.6, 0, -15.5>), TentAt(<-2, 0, -12>))
cylinder { TentAt(<0.5, 1.45, -15.4>), TentAt(<0, 13.5, 0>), 0.03 Paint(Walnut) }
Acrobat(2) RaiseArms() Actor(TentAt(<-1.5, 2.3, -11.2>), TentAt(<-3, 0, -20>))
