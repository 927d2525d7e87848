// The woman's room, wrecked. Her cigarette has outlasted her.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<1.35, 1.4, -2.2>, <-0.55, 0.8, 0.7>, 62, 5)
RoomSunset(15)
Lamp(<0, 1.5, 1.5>, <0.6, 0.35, 0.2>, 1.8)
#declare RoomDoorSwing = 160;
RoomShell(Rose, Orchid, Salmon) RoomView() RoomWallThings(3) RoomDresser()
#declare RoomBlindFoot = 1.65;
RoomWindow(Petrol)
Lamp(<-3, 1.8, 0.7>, <0.4, 0.6, 1>, 1.3)

// Her cigarette, still burning.
#declare Ashtray = InView(0.82, 0.86, 1);
union {
    cylinder { y * -0.04, 0, 0.2 Paint(Sienna) } cylinder { y * -1.2, y * -0.04, 0.03 Paint(Umber) }
    cylinder { 0, y * 0.015, 0.07 Paint(Slate) } torus { 0.07, 0.015 translate y * 0.02 Gloss(Ice) }
    cylinder { <0.11, 0.035, 0>, <0, 0.055, -0.04>, 0.009 Glow(Chalk) } sphere { <0, 0.055, -0.04>, 0.013 Glow(Ember) }
    #for (Curl, 0, 40)
        sphere { <sin(Curl / 4) * Curl * 0.0008, 0.07 + Curl * 0.008, -0.04>, 0.006 Glow(Ice) Airy() }
    #end
    translate Ashtray
}
Lamp(Ashtray + <-0.2, 0.4, -0.2>, <0.5, 0.42, 0.3>, 0.5)

// The bed stripped, its mattress slashed and thrown against the wall.
object { RoomBedstead() rotate y * -75 translate <2.1, 0, 0.3> }
union {
    object { Cushion(<-0.6, 0, -0.1>, <0.6, 1.7, 0.1>, 0.2) Stripes(Pewter, Slate, 0.14) }
    #for (Claw, -1, 1)
        object { Ellipsoid(0, <0.03, 0.42, 0.02>) rotate z * 25 translate <Claw * 0.17, 1.05, -0.1> Paint(Peat) }
    #end
    rotate <28, 25, -8> translate <0.6, 0.1, 0.75>
}
object { RoomTelevision(true) rotate z * 90 translate y * 0.36 Facing(<-1.4, 0, 1.6>, <0, 0, -2>) }
object { Chair(Sand) rotate x * -90 rotate y * 100 translate <-0.6, 0.23, 0.75> }
object { RoomSuitcase(Teal) rotate y * 100 translate <-1.45, 0, -0.75> }
object { MotelTableLamp(true) rotate z * -78 rotate y * -35 translate <-0.15, 0.1, -0.15> }
Lamp(<0.1, 0.5, -0.2>, <0.8, 0.62, 0.4>, 1.3)
object { RoomShirt(Azure, 75) rotate y * -20 translate <-0.8, 0.02, -0.2> }
Reseed(3)
#for (Feather, 0, 45)
    object {
        Ellipsoid(0, <0.04, 0.012, 0.016>) rotate y * Between(0, 180) Paint(Chalk)
        translate <Between(-1.6, 0.8), 0.02, Between(-0.8, 1.4)>
    }
#end

Hero() Lean(8, 0, 0) Look(0, -8) Mood(Afraid)
Hand(Left, <-0.18, 1.58, 0>, Relaxed) Elbow(Left, <-1, 0, 0.4>) Hand(Right, <0.4, 1.05, 0.1>, Spread)
Actor(<-1.45, 0, 0.3>, <0, 0, -0.5>)
