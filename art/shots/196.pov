// The stranger pumps the hero's hand, and holds the gun like a dead rat. The priest has his first mourner.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<0, 1.9, -3>, <0, 1.05, 0>, 50)
StandoffLight(130, 22) DesertSky(0, 1.1, 0.47)
StandoffDesert()
StandoffLatePriest(<0.2, 0, 2.6>, <3, 0, 2>)
object { DesertVulture scale 1.1 translate <0.55, 0.22, 2.55> }

StandoffStranger() Lean(14, 0, 0) Mood(Grinning * <1, 5, 1, 1, 1>) Look(-14, 14) Glance(Right)
Hand(Right, <0.25, 1.1, 0.45>, Fist) Hand(Left, <-0.55, 1.4, 0.1>, Fist) Elbow(Left, -y)
Hold(Left, object { StandoffRevolver rotate x * 80 rotate y * 90 scale 1.2 translate y * -0.05 })
Actor(<0.55, 0, -0.3>, <-0.9, 0, -1.8>)
Hero() Lean(-5, 0, 0) Mood(Tired) Look(12, 6) Glance(Left) Hand(Right, <-0.2, 1.1, 0.5>, Fist)
Hand(Left, <-0.25, 0.85, 0.1>, Fist) Wield(Left, StandoffRevolver)
Actor(<-0.55, 0, -0.4>, <2, 0, -1.6>)
