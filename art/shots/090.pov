// A peculiar man bows and holds out a handbill, while the tent goes up behind him.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TentAt(<-0.5, 1.35, -28>), TentAt(<-1, 4, -8>), 60)
Outdoors(Morning, 200)
Town() Tent(TentRising)

Magician() Lean(20, 0, -4) Hand(Left, <-0.27, 1.62, 0.32>, Relaxed) Elbow(Left, -x)
Hand(Right, <0.38, 1.12, 0.35>, Fist) Look(0, 12) CockHead(8) Mood(Grinning)
Hold(Right, object { TentPoster(Denim) scale 0.17 rotate y * 180 translate y * 0.17 })
Actor(TentAt(<-0.85, 0, -25.8>), Eye)
Clown() Walk(1) Carry() Hold(Right, object { Crate(0.55, Ochre) translate <-0.2, -0.05, 0.15> })
Actor(TentAt(<2.2, 0, -19>), TentAt(<-9, 0, -22>))
