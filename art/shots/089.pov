// The letter on the doormat; its seal broken; the warning.
// Frames: 3
#include "kit/kit.inc"
#include "sets/motel-room.inc"

#declare Warning = union {
    MotelPatch(-0.15, -0.17, 0.15, 0.17, 1, Cream)
    union {
        object { Lettering("YOU ARE IN", SerifFont, 0.024) translate y * 0.125 Paint(Midnight) }
        object { Lettering("DANGER", SerifFont, 0.036) translate y * 0.075 Paint(Blood) }
        scale <1, 1, 0.1> rotate z * 2 translate z * -0.001
    }
    // The rest is in a hurried hand.
    Reseed(2)
    #for (Row, 0, 5) #for (Letter, 0, 23 - (Row = 5) * 10)
        #declare Pen = <Letter * 0.01 - 0.12, 0.015 - Row * 0.028 + Letter * 0.0003, -0.001>;
        #if (Chance(0.84))
            union {
                cylinder { Pen, Pen + <0.005, Between(0.004, 0.014), 0>, 0.0016 }
                cylinder { Pen, Pen + x * 0.01, 0.0016 }
                Paint(Navy)
            }
        #end
    #end #end
}

#if (Frame = 1) Camera(<-0.55, 0.6, 1.0>, <-2.1, 0.45, 0.2>, 62)
#elseif (Frame = 2) Camera(<-2.15, 1.45, -0.45>, <-1.2, 1.42, 0.55>, 58)
#else Camera(<-1.3, 1.55, 0.55>, <-1.9, 1.15, 0.5>, 50) #end
RoomSun(Morning, 50, 30)
Room(false)

Hero()
#switch (Frame)
#case (1)
    Spot(<-1.3, 2, 1.2>, <-1.9, 0, 0.6>, <0.8, 0.7, 0.5>, 2, 15)
    object { SafeEnvelope scale 1.4 rotate <68, -70, 0> translate <-1.9, 0.06, 0.65> }
    Crouch() Hips(<0, 0.3, -0.14>) Lean(50, 0, 0) Look(20, 25) Mood(Worried) Hand(Left, <-0.15, 0.2, 0.6>, Spread)
    Actor(<-1.8, 0, -0.25>, <-1.7, 0, 1>)
#break
#case (2)
    Look(0, -12) Mood(Worried) BothHands(<0.14, 0.3, 0.28>, Fist, <1, -1, 0>)
    Trim(object { SafeLetter scale 0.85 rotate <-10, 180, 10> translate <0, 0.36, 0.36> })
    Trim(object { SafeEnvelope rotate <-10, 180, 0> translate <0, 0.28, 0.4> })
    Actor(<-1.2, 0, 0.5>, <-2.3, 0, -0.2>)
#break
#else
    #declare Held = union {
        object { Warning }
        BothSides(object { SafeHand(Relaxed) scale 0.8 Along(<-0.35, 1, 0.1>) translate <0.2, -0.15, 0> })
    }
    Featured(object { Held rotate z * 4 Billboard(InView(0.5, 0.5, 0.62)) })
#end
