// The hero has fired. The gun smokes and the birds go up; whom he hit is out of the picture.
#include "kit/kit.inc"
#include "sets/standoff.inc"

TiltedCamera(<0.1, 1.15, -1.75>, <0.22, 1.5, 0>, 46, -6)
StandoffLight(120, 22) DesertSky(20, 0.9, 0.45)
StandoffDesert() StandoffChurch(<17, 0, 48>, 25)
StandoffFlock(<0.5, 0.05, 0>, <1.02, 0.45, 0>, 11, 14)

#declare Place = <-0.15, 0, 0>;
#declare Target = <2, 0, -2.6>;
Hero() Lean(-2, -8, 0) Mood(Stern) Look(-8, -4) Glance(-0.6) StandoffAim(-28, -2) Actor(Place, Target)
StandoffSmoke(vtransform(Shoulder(Right) + Heading(-28, -2) * 0.87 + y * 0.085, Facing(Place, Target)), 0.4, -0.2)
