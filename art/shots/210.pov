// The sheriff's hand closes on nothing, and the clerk fires.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

TiltedCamera(<-1.15, 1.35, -1.75>, <0.47, 1.42, -0.2>, 58, 7)
LobbySiege()
#declare FaceLight = <0.26, 0.32, 0.36>;
Lobby()

Sheriff() Walk(-0.8) Lean(-18, 0, 0) Look(15, -6) Mood(Afraid)
Hand(Right, <0.33, 1.02, 0.02>, Spread) Hand(Left, OnTrunk(<-0.14, 0.2, 0.26>), Spread)
Wear(object { Stetson(Walnut, Peat) rotate x * -22 translate <0, 0.08, -0.06> })
Trim(object { Ellipsoid(<0.05, 0.33, 0.13>, <0.08, 0.09, 0.07>) Paint(Blood) })
Actor(<0, 0, 0.15>, <0.1, 0, -1.5>)

LobbyTrueClerk() Mood(Grinning + <0.3, -26, -0.01, 0, 0>) Aim(0, 0) Look(-42, 0) Glance(Right)
LobbyGunfire(<1.05, 0, -0.95>, <0.1, 0, 0.3>)
Actor(<1.05, 0, -0.95>, <0.1, 0, 0.3>)
