// The magician has one foot on the step of his trailer when the hero clears his throat.
#include "kit/kit.inc"
#include "sets/trailers.inc"

#declare Here = TrailerOfMagician;
TiltedCamera(TrailerAt(Here, <0.2, 1.2, -4.7>), TrailerAt(Here, <-0.55, 1.6, -0.5>), 58, -4)
TrailerDaylight(170)
TrailerPark()

// His hat jumps, and a dove gets out.
Magician() Wear(object { TopHat(Pitch, Amber) rotate z * 18 translate y * 0.12 })
Lean(0, 40, 0) BothHands(<0.46, 0.55, 0.1>, Spread, -y) Foot(Left, <-0.4, 0.2, 0.25>) Look(35, 0) Glance(1) Mood(Afraid)
Actor(TrailerAt(Here, <0, 0, -1.15>), TrailerAt(Here, <2, 0, -1.4>))
Featured(object { TrailerDove(1) scale 1.4 translate <-0.8, 1.95, -1.3> transform { Here } })

Hero() Lean(6, 0, 0) HandInPocket(Right) Hand(Left, <-0.02, 1.4, 0.21>, Fist) Elbow(Left, -y)
Look(15, -2) Glance(-1) Mood(Stern)
Actor(TrailerAt(Here, <-1.1, 0, -2.5>), TrailerAt(Here, <1, 0, -3.2>))
