// He has jammed the chair under the knob, and sets his back to the door.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<0.1, 1.1, 0.35>, <-2.2, 1.05, 0.55>, 58, 8)
RoomSiege(false)
RoomBarricade()
#declare RoomBlindFoot = 1.95;
Room(false)
Lamp(<-1.25, 0.5, 0.6>, <0.7, 0.24, 0.16>, 0.75)
// Fingers feel their way in around the door's edge.
#for (Grasp, 0, 1) #for (Finger, 0, 3)
    object {
        Limb(<-2.3, 0, 1>, 0.018, <-2.24, Finger * 0.02 - 0.03, 0.86 + abs(Finger - 1.3) * 0.02>, 0.012) Glow(Ash)
        translate y * (1.25 + Grasp * 0.35 + Finger * 0.05)
    }
#end #end

Hero() Hips(<0, 0.72, -0.05>) Lean(-4, 0, -6) Look(-18, 2) Glance(Left) Mood(Afraid)
Foot(Left, <-0.12, 0, 0.42>) Foot(Right, <0.25, 0, 0.3>)
Hand(Left, <-0.5, 0.98, 0.05>, Fist) Hand(Right, <0.36, 0.95, -0.15>, Spread)
Actor(<-2.04, 0, 0.25>, <0, 0, 0.25>)
