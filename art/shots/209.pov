// The clerk finds two where he expected one; and draws.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

TiltedCamera(<0.5, 1.35, -2.2>, <-0.1, 1.42, 0.5>, 56, 5)
LobbySiege()
Lobby()
Lamp(<0.2, 0.9, -1.1>, <0.7, 0.62, 0.55>, 1)

LobbyTrueClerk() Look(-48, -3) Glance(Right)
#if (Frame = 1) CockHead(-12) Hand(Right, <0.1, 1.0, -0.2>, Fist) Elbow(Right, x) Offer(Left)
#else Mood(Grinning + <0.3, -26, -0.01, 0, 0>) Aim(-5, -14) #end
Actor(<0.72, 0, -0.45>, <-1, 0, -0.9>)
Sheriff() Look(25, 0) Glance(Left) Mood((Frame = 1 ? Stern : Afraid))
#if (Frame = 2) Lean(-6, 0, 0) Hand(Left, <-0.25, 1.25, 0.3>, Spread) #end
Actor(<-0.4, 0, 0.15>, <1, 0, -0.6>)
Hero() Lean(-5, 0, 0) Hand(Right, <0.1, 1.2, 0.22>, Fist) Look(20, 0) Glance(Left) Mood((Frame = 1 ? Worried : Afraid))
Actor(<-0.8, 0, -0.3>, <1, 0, -1>)
