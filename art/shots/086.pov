// The dead of night. Woken, the hero sits up in the moonlight with his hand on the telephone: about to answer,
// or answering.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<0.75, 1.12, 1.82>, <1.75, 0.85, 0.7>, 70, -3)
RoomNight(MotelMoonlight, -35, 26)
#declare RoomPhoneRings = true;
Room(false)
#declare Phone = RoomNightstand + <-0.14, 0, -0.1>;
Spot(Phone + <-0.5, 0.7, 0.4>, Phone, <0.3, 0.36, 0.5>, 1.2, 34)
object {
    union { MotelPhone(Cream) object { MotelHandset(Cream) rotate z * 14 translate y * 0.2 } }
    Facing(Phone, Eye)
}
Hero() Sit(0.5) Lean(10, 30, 0) Look(28, -10) Glance(Right * 0.4) Mood(Tired * <1.5, 1, 1, 1, 0>)
Foot(Left, <-0.2, 0.12, 0.55>) Foot(Right, <0.1, 0.0, 0.45>)
Hand(Right, vinv_transform(Phone + <0.02, 0.23, 0>, Facing(<1.6, 0, 0.72>, <-1, 0, 0.72>)), Fist) Elbow(Right, <1, -0.4, -0.5>)
Hand(Left, <-0.3, 0.6, 0.1>, Spread)
Actor(<1.6, 0, 0.72>, <-1, 0, 0.72>)
// The covers, thrown back.
object { Ellipsoid(<2.0, 0.5, 0.4>, <0.45, 0.16, 0.5>) Cloth(Sand) }
