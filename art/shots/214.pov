// The door is giving way. There is still the window.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<0.7, 1.25, -2.15>, <-1.05, 0.92, 0.8>, 58, -5)
RoomSiege(false)
RoomBarricade()
#declare RoomBlindFoot = 1.95;
RoomMessyThenTidy(<0, 0, -2>)
Halo(<-3.9, 0.9, 20>, Mint, 2.2, 1)

// A split panel, and what reaches through it.
union {
    union { Star(0.3) object { Star(0.24) rotate z * 30 } scale <1, 1.25, 0.5> Glow(Amber) }
    object { Ellipsoid(z * -0.02, <0.14, 0.18, 0.01>) Glow(Ink) }
    BothSides(object { Ellipsoid(<0.06, 0.04, -0.03>, <0.035, 0.022, 0.01>) Glow(Venom) })
    cone { <0.05, -0.2, 0>, 0.07, <0.2, -0.25, -0.35>, 0.09 Cloth(Plum) }
    object { BareHand(Spread) scale 1.7 rotate y * 150 translate <0.2, -0.25, -0.35> Paint(Bone) }
    RoomWest(0.5, 1.55)
}
Lamp(<-1.7, 1.5, 0.2>, <0.5, 0.22, 0.14>, 1.1)

Hero() Walk(-0.8) Lean(10, 0, 0) Look(18, 4) Glance(Right) Mood(Afraid)
Hand(Left, <-0.35, 1.15, 0.25>, Spread) Hand(Right, <0.4, 1.1, 0>, Spread)
Actor(<-0.85, 0, 0.75>, <1.5, 0, -1>)
