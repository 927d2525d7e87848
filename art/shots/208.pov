// The sheriff has come to check on him, and has not yet looked behind.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

Camera(<1.0, 1.45, 0.3>, <-1, 1.45, -0.45>, 54)
LobbySiege()
Lobby() LobbyMob(-8)
Lamp(<0.3, 1.3, 0.2>, <0.7, 0.6, 0.45>, 1.3)

Sheriff() Lean(4, 0, 0) Look(-10, 0) Mood(Worried + <0, 0, 0, 0, 0.5>)
Hand(Right, <0.24, 1.58, 0.16>, Relaxed) Elbow(Right, <1, -1, 0>) Hand(Left, <-0.3, 1.15, 0.3>, Spread)
Actor(<-0.75, 0, -0.65>, <1, 0, 0.5>)
Hero() Look(-22, 0) Glance(Right) Mood(Worried)
Actor(<-0.75, 0, 0.3>, <0.4, 0, -1>)
