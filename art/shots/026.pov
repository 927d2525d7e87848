// His room, strewn with clothes. The key lies in the hero's open hand; the clerk is already going out of the door.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<1.1, 1.35, -1.9>, <-1.35, 0.9, 0.3>, 58)
RoomSun(Morning, 35, 24)
#declare RoomDoorSwing = 150;
Room(true)
Lamp(<-3, 2, 0.9>, Lamplight, 1.2)

Clerk() Walk(1) Lean(6, 0, 0) Look(-70, 0) Glance(Left) Mood(Tired) Hand(Left, <-0.2, 0.95, 0.15>, Relaxed)
Actor(<-2.25, 0, 0.8>, <-4, 0, 1.6>)

Hero() Lean(6, 0, 0) Look(10, -24) Mood(Calm)
HandInPocket(Left)
Hold(Right, object { MotelKey scale 1.4 rotate z * 90 translate <0.02, 0.03, 0.01> })
Hand(Right, <0.2, 1.12, 0.42>, Spread) Elbow(Right, <1, -1, 0>)
Actor(<-1.15, 0, -0.7>, <2, 0, -1>)
