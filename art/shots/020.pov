// The clerk reads on; looks up and goes white; and telephones.
// Frames: 3
#include "kit/kit.inc"
#include "sets/motel-lobby.inc"

Camera(<0.3, 1.52, -0.3>, <0.05, 1.44, 1.8>, 54)
LobbyMorning()
#declare LobbyPhoneInUse = (Frame = 3);
Lobby()

#declare Magazine = union {
    MotelPatch(-0.15, -0.13, 0.15, 0.13, 8, Teal) MotelPatch(-0.15, -0.13, 0.15, 0.135, 4, Cream)
    object { Lettering("GUNS", SansFont, 0.06) translate <0, 0.075, -0.008> Paint(Cream) }
    object { Pistol scale <0.1, 1, 1> rotate y * 90 translate <-0.1, -0.07, -0.012> }
}

Clerk()
#if (Frame > 1) #declare SkinColor = Bone; #end
#switch (Frame)
#case (1)
    Lean(12, 0, 3) Look(-8, -10) Glance(Left * 0.4) BothHands(<0.16, 0.33, 0.3>, Fist, <1, -1, 0>)
    Trim(object { Magazine rotate <-8, 180, 4> translate <0, 0.36, 0.38> })
#break
#case (2)
    Lean(-7, 0, 0) Look(8, 2) Mood(Afraid) BothHands(<0.42, 0.48, 0.1>, Spread, <0.3, -1, 0.3>)
#break
#else
    Lean(10, 0, -5) Look(-4, 4) Mood(Worried + <0, 0, 0, 0, 0.4>)
    Hand(Left, <-0.24, 1.42, 0.12>, Fist) Elbow(Left, -y) Hand(Right, <0.3, 1.08, 0.35>, Relaxed)
    Hold(Left, object { MotelHandset(Petrol) rotate z * 95 translate <0.02, 0.02, 0> })
    Wire(<0.31, 1.4, 1.62>, LobbyPhonePlace + y * 0.04, 0.1, 0.005)
#end
Actor(<0.1, 0, 1.8>, <0.1, 0, 0>)
#if (Frame > 1) object { Magazine rotate <70, 20, 0> translate <-0.1, LobbyCounterTop + 0.05, 1.2> } #end
