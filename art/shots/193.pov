// Down the barrel of the stranger's gun.
#include "kit/kit.inc"
#include "sets/standoff.inc"

TiltedCamera(<0, 1.5, -1.22>, <0, 1.5, 0>, 60, 9)
StandoffLight(130, 22) DesertSky(0, 0.9, 0.47)
StandoffDesert() StandoffChurch(<16, 0, 40>, 30)
StandoffFlock(<0.05, 0.05, 0>, <0.4, 0.25, 0>, 3, 15)

StandoffStranger() Lean(14, -14, 0) Mood(Shouting * <1.5, 1, 1, 1, 1>) Look(18, 12) CockHead(6)
StandoffAim(-3, 4) Actor(<0.08, 0, -0.1>, <0.08, 0, -3>)
