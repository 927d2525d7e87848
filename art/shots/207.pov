// The clerk steps out, smirking; and fires.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

TiltedCamera(<0.9, 1.35, -1.1>, <-1, 1.48, -0.05>, 52, -6)
LobbySiege()
Lobby() LobbyMob(-5.5)
Lamp(<-0.1, 0.9, -0.3>, <0.5, 0.46, 0.42>, 0.9)

LobbyTrueClerk() CockHead(10) Look(0, -6)
#if (Frame = 1)
    Lean(8, 0, 0) Hand(Right, <0.1, 1.0, -0.2>, Fist) Elbow(Right, x)
    Hand(Left, <-0.3, 1.2, 0.28>, Spread) Elbow(Left, -y)
#else
    Mood(Grinning + <0.3, -26, -0.01, 0, 0>) Aim(18, -3)
    LobbyGunfire(<-0.5, 0, -0.1>, <0.9, 0, -1>)
#end
Actor(<-0.5, 0, -0.1>, <0.9, 0, -1>)
