// The museum's poster in the lobby.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

Camera(<0.7, 1.45, 0.35>, <3, 1.55, -0.15>, 56)
LobbyMorning()
Spot(<1.6, 2.6, 0.5>, <3, 1.65, 0.05>, <0.8, 0.72, 0.5>, 1.8, 30)
Lobby()

Hero() Lean(6, 0, 0) Look(-8, 6) Glance(Right) Mood(Calm + <0.2, 0, 0.008, 0, 0>)
Hand(Left, <-0.03, 1.36, 0.2>, Fist) Hand(Right, <-0.05, 1.12, 0.2>, Fist) Elbow(Left, -y)
Actor(<2.25, 0, -0.55>, <1.3, 0, 1>)
