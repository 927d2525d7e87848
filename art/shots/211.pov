// The sheriff is quicker.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

TiltedCamera(<0.2, 1.4, -1.8>, <0.15, 1.4, 0.5>, 58, -8)
LobbySiege()
#declare FaceLight = <0.5, 0.44, 0.4>;
Lobby()

Sheriff() Lean(4, 0, 0) Mood(Angry) Aim(-25, 0) Look(22, 0) Glance(Left)
Actor(<-0.65, 0, 0.1>, <1, 0, -0.2>)
LobbyGunfire(<-0.65, 0, 0.1>, <1, 0, -0.2>)

LobbyTrueClerk() Bareheaded() Walk(1) Lean(-42, 0, 0) Look(-45, -12) Mood(Crying)
Hand(Left, <-0.55, 1.0, -0.3>, Spread) Hand(Right, <0.3, 1.6, 0>, Spread)
Trim(object { Ellipsoid(<0.03, 0.3, 0.09>, <0.08, 0.09, 0.04>) Paint(Blood) })
Actor(<0.7, 0, 0.62>, <-1, 0, 0.1>)
Featured(object { Spectacles(Bone) scale 1.3 rotate <20, 170, 30> translate <1.15, 1.72, 0.7> })
Featured(object { Pistol scale 1.3 rotate <-50, 70, 0> translate <0.7, 1.85, 0.6> })
