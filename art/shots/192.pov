// Against the sun, the stranger fires and the priest folds up.
#include "kit/kit.inc"
#include "sets/standoff.inc"

TiltedCamera(<0, 0.55, -5.4>, <0, 1.15, 0>, 46, 4)
StandoffLight(8, 14)
DesertSky(0, 1.2, 0.4) DesertSun(0.5, 0.3, 26, Chalk)
DesertFloor(DesertSand, 0.95) DesertRidge(1400, 2, Sand) Scrub(<-20, 0, 1>, <20, 0, 40>, 400)
DesertLandmark(0.08, 20, 34, Ochre, Sienna)
StandoffChurch(<25, 0, 70>, 30)
StandoffFlock(<0.05, 0.04, 0>, <1, 0.22, 0>, 7, 13)

#declare FaceLight = <0.08, 0.04, 0.02>;
#declare RimLight = <1.1, 0.8, 0.35>;
StandoffPriest() Hips(<0, 0.56, -0.22>) Lean(64, 0, 6) Look(-10, 30) Mood(Crying) Foot(Left, <-0.12, 0.02, 0.3>)
Foot(Right, <0.14, 0.02, 0.12>) Hand(Left, <-0.22, 0.55, 0.45>, Spread) Hand(Right, <0.2, 0.95, 0.05>, Spread)
Actor(<-1.1, 0.04, 0>, <3, 0, -1>)
StandoffStranger() Lean(-6, -20, 0) Foot(Left, <-0.15, 0, -0.35>) Foot(Right, <0.15, 0, 0.3>) Mood(Shouting)
StandoffAim(0, 3) Look(-15, 0) Hand(Left, <-0.35, 1.15, -0.4>, Spread) Actor(<1.2, 0, 0>, <-3, 0, 0>)
MuzzleFlash(<0.15, 1.47, 0.1>, 0.2)
