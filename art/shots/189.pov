// The instant of the shot: past the hero's smoking gun, the priest stands where he stood, hands half down,
// untroubled, while the birds go up behind him. Whomever the shot found, he looks the same.
#include "kit/kit.inc"
#include "sets/standoff.inc"

#declare PriestPlace = <-0.55, 0, 0>;
#declare HeroPlace = <-0.3, 0, -3.4>;
TiltedCamera(HeroPlace + <0.75, 1.42, -0.1>, PriestPlace + <-0.22, 1.32, 0>, 38, 3)
StandoffLight(235, 20) DesertSky(0, 1.1, 0.47)
StandoffDesert() StandoffChurch(<9, 0, 52>, 20)
DesertLandmark(0.8, 20, 34, Clay, Mauve)
StandoffFlock(<0.2, 0.02, 0>, <0.95, 0.38, 0>, 14, 15)

StandoffPriest() Lean(-2, 0, 0) Mood(Calm * <1, 0, 1, 1, 0> + <0, -6, 0, -0.1, 0>) Look(4, 0) Glance(0)
BothHands(<0.23, 0.3, 0.2>, Spread, <1, -0.6, -0.3>)
Actor(PriestPlace, HeroPlace)

// Over his shoulder: the arm held out, a puff leaving the muzzle.
Hero() StandoffAim(-2, -3) Actor(HeroPlace, PriestPlace + <0.3, 0, 0>)
#declare Muzzle = vtransform(Shoulder(Right) + Heading(-2, -3) * 0.87 + y * 0.085, Facing(HeroPlace, PriestPlace + <0.3, 0, 0>));
StandoffSmoke(Muzzle, 0.12, -0.4)
