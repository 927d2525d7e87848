// The clerk holds up the key to a room that is already paid for.
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

Camera(<-0.95, 1.5, -0.4>, <0.35, 1.47, 1.4>, 52)
LobbyMorning()
Lobby()

Clerk() Lean(16, 0, 0) Look(8, 12) Mood(Sly) Glance(Left)
Hand(Right, <0.42, 1.42, 0.2>, Fist) Elbow(Right, -y)
Hold(Right, object { MotelKey scale 1.5 rotate y * 30 translate <0.04, -0.02, 0.03> })
Hand(Left, <-0.25, 1.06, 0.4>, Relaxed)
Actor(<0.15, 0, 1.8>, <-0.1, 0, 0>)

Hero() Lean(-3, 0, 0) Look(-28, 0) Glance(Right) Mood(Worried)
HandsInPockets()
Actor(<0.62, 0, 0.72>, <-1, 0, 1.2>)
