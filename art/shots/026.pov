// His room, strewn with clothes. The clerk hands over the key at the door.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

Camera(<1.1, 1.35, -1.9>, <-1.35, 0.9, 0.3>, 58)
RoomSun(Morning, 35, 24)
#declare RoomDoorSwing = 150;
Room(true)
Lamp(<-3, 2, 0.9>, Lamplight, 1.2)

Clerk() Lean(8, 0, 0) Look(0, 4) Mood(Sly)
Hand(Left, <-0.3, 1.35, 0.45>, Fist) Hold(Left, object { MotelKey scale 2 translate y * -0.03 })
Actor(<-2, 0, 0.65>, <0, 0, -0.3>)

Hero() Lean(4, 0, 0) Look(5, -4) Glance(Right) Mood(Worried)
Hand(Right, <0.38, 1.3, 0.25>, Fist) Elbow(Right, -y)
Hold(Right, object { RoomShorts rotate <-90, 0, 15> translate <0.05, -0.15, 0.06> })
Actor(<-1.15, 0, -0.7>, <2, 0, -1>)
