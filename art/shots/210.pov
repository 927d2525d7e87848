// The sheriff's hand closes on nothing, and the clerk fires.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

// The siege's light, with the torches at the window turned down: the flash of the shot is what lights this one.
#macro LobbySiege()
    #declare Hour = Night;
    Sky(Night) Shade(<0.05, 0.06, 0.15>)
    #declare FaceLight = <0.2, 0.2, 0.26>;
    #declare RimLight = Firelight * 0.5;
    Lamp(<-4.2, 1.7, -0.6>, <0.7, 0.22, 0.16>, 3.6)
    Fill(<0.08, 0.1, 0.2>, Heading(EyeBearing + 150, 30))
#end

TiltedCamera(<-1.1, 1.15, -1.7>, <0.52, 1.3, -0.1>, 60, 7)
LobbySiege()
#declare FaceLight = <0.26, 0.32, 0.36>;
Lobby()

Sheriff() Walk(-0.8) Lean(-18, 0, 0) Look(15, -6) Mood(Afraid)
Hand(Right, <0.26, 0.95, 0.0>, Fist) Hand(Left, <-0.3, 0.9, 0.12>, Spread)
Trim(object { Ellipsoid(<0.05, 0.33, 0.13>, <0.08, 0.09, 0.07>) Paint(Blood) })
Actor(<0, 0, 0.15>, <0.1, 0, -1.5>)

LobbyTrueClerk() Mood(Grinning + <0.3, -26, -0.01, 0, 0>) Aim(0, 0) Look(-42, 0) Glance(Right)
LobbyGunfire(<1.05, 0, -0.95>, <0.1, 0, 0.3>)
Actor(<1.05, 0, -0.95>, <0.1, 0, 0.3>)
