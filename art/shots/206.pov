// Through the lobby's window: the whole town, robed and chanting.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

Camera(<-0.2, 1.65, -0.3>, <-3, 1.62, 0.05>, 58)
LobbySiege()
#declare FaceLight = <0.5, 0.36, 0.3>;
Lobby() LobbyMob(-5)

// The shopkeeper waves.
Shopkeeper() Robed(false) CockHead(8) Hand(Left, <-0.56, 1.52, 0.1>, Spread) Elbow(Left, <-0.1, -1, 0.05>)
#declare ReptileEyes = true;
Spot(<-2.6, 1.2, 0.1>, <-3.55, 1.5, 0.25>, <0.6, 0.5, 0.4>, 1.1, 35)
Actor(<-3.55, 0, 0.05>, Eye)

Hero() Lean(-4, 0, 0) Look(22, 0) Glance(Left) Mood(Afraid)
Actor(<-1.55, 0, -0.62>, <-1.2, 0, 1>)
