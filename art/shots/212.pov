// They have come right up to the glass.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

TiltedCamera(<-1.8, 1.72, 0.12>, <-3.3, 1.55, 0.1>, 74, 8)
LobbySiege()
Lobby() LobbyMob(-5)
Lamp(<-2.75, 1, 0.1>, <0.55, 0.75, 0.5>, 0.85)

#for (Place, -1, 1)
    MotelStarer(6 + Place * 2) Mood(Shouting + <0.55, 0, 0, 0, 0.8>) CockHead(14 - Place * 26)
    Actor(<-3.3 - abs(Place) * 0.12, -0.08, 0.1 + Place * 1.02>, <0, 0, 0.2>)
#end

// The pane has begun to crack.
#for (Crack, 0, 6)
    #declare Kink = vrotate(y * 0.12, x * (Crack * 51 + 8));
    union {
        cylinder { 0, Kink, 0.004 } cylinder { Kink, vrotate(Kink, x * 13) * (1.7 + mod(Crack, 3) * 0.5), 0.003 }
        Glow(Ice) translate <-2.98, 1.72, 0.5> Airy()
    }
#end
