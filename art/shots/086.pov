// The telephone rings in the dead of night.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<1.28, 1.0, 1.78>, <1.95, 0.82, 0.95>, 74, -4)
RoomNight(MotelMoonlight, -35, 26)
#declare RoomPhoneRings = true;
Room(false)
#declare Phone = RoomNightstand + <-0.14, 0, -0.1>;
Spot(Phone + <-0.5, 0.7, 0.4>, Phone, <0.55, 0.45, 0.35>, 1, 28)
object {
    union { MotelPhone(Cream) object { MotelHandset(Cream) rotate z * 14 translate y * 0.2 } }
    Facing(Phone, Eye)
}
// The strokes of its ringing.
#for (Stroke, -70, 70, 28)
    cylinder { y * 0.15, y * 0.21, 0.005 rotate z * Stroke Glow(Lemon) Billboard(Phone + y * 0.15) Airy() }
#end

Hero() Sit(0.2) Lean(-35, 25, 0) Look(45, -15) Mood(Afraid * <1, 1, 1, 1, 0.4>)
Foot(Left, <-0.1, 0.1, 0.8>) Foot(Right, <0.1, 0.1, 0.8>) Hand(Right, <0.3, 0.4, -0.25>, Relaxed)
Actor(<1.5, 0.22, 0.6>, <0, 0.22, 0.6>)
// The covers.
object { Ellipsoid(<1, 0.52, 0.6>, <0.68, 0.24, 0.48>) Cloth(Sand) }
