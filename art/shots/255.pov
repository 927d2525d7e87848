// First light. The keys are in his hand, and somebody has written in the dust on his car.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<1.6, 1.45, -18>, <-0.6, 1.3, -12>, 58)
StandoffDaybreak(125)

#declare Parked = Facing(<-1, 0, -13.4>, <-6, 0, -15.2>)
#declare Dusty = Mix(Teal, Sand, 0.3);
Featured(union {
    CarBody(Teal, Dusty) CarTrim(false) CarCabin(Sienna) CarRoof(Sand)
    object { Lettering("STAY", SansFont, 0.26) rotate z * 4 rotate y * 90 translate <-0.93, 0.55, 0.1> Paint(Petrol) }
    transform { Parked }
})
Hero() Mood(Tired) Look(-10, -10) Hand(Right, OnTrunk(<0.3, 0.42, 0.3>), Fist) Elbow(Right, -y)
Hold(Right, object { StandoffKeys scale 1.2 }) Actor(<1.55, 0, -16.2>, <0.4, 0, -18>)
