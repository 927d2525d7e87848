// Dusk, and a face at the window; then only the print of its hand.
// Frames: 2
#include "kit/kit.inc"
#include "sets/motel-room.inc"

TiltedCamera(<0.1, 1.42, 0.1>, <0.28, 1.46, 2>, 52, 3)
RoomSunset(60)
#declare FaceLight = <0.2, 0.17, 0.2>;
#declare RoomBlindFoot = 1.95;
RoomShell(Teal, Petrol, Mint) RoomWindow(Ochre)
union {
    Ground(Mauve) Horizon() Scrub(<-8, 0, 5>, <14, 0, 40>, 200) TelephoneLine(<7, 0, 18>, <-3, 0, 22>, 5)
    translate y * -0.2
}

Puff(<0.51, 1.33, 2.08>, Rose, 0.24, 0.14)
#if (Frame = 1)
    MotelStarer(6) CockHead(16)
    Actor(<0.55, -0.08, 2.36>, <0.2, 0, 0>)
#else
    object { BareHand(Spread) rotate <-90, 90, 0> scale <1.5, 1.5, 0.05> translate <0.75, 1.52, 2.1> Glow(Wine) }
    Cultist(6) Run(Left) Actor(<0.85, -0.2, 7.5>, <9, 0, 11>)
#end

Hero() Sit(0.45) Lean(6, 0, 0) Look(-12, 4) Glance(Left) Mood((Frame = 1 ? Afraid : Worried))
Hand(Left, <-0.1, 0.82, 0.3>, Fist) Hold(Left, object { SafePaper(0) rotate y * 170 translate y * 0.1 })
Actor(<-0.2, 0.2, 1.35>, <0.8, 0, 0>)
