// The gun lies in the sand, and bare footprints lead to a dot.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<0, 0.42, -1>, <0, 0.12, 3>, 56)
StandoffLight(65, 15) DesertSky(12, 1.5, 0.47)
StandoffDesert()
DesertLandmark(0.86, 24, 40, Clay, Mauve) DesertLandmark(0.42, 9, 20, Clay, Mauve)
StandoffFlock(<0.5, 0.08, 0>, <0.75, 0.22, 0>, 3, 10)

#declare Runner = <2.2, 0, 20>;
StandoffTracks(<0.15, 0, 0.2>, Runner)
StandoffStranger() Run(Left) RaiseArms() Actor(Runner, Runner * 2)
DesertDustTrail(Runner, Runner + <-2.5, 0, -1>, 0.7, Cream, Straw)
Featured(object { StandoffRevolver rotate z * 48 rotate y * 80 scale 1.35 translate DesertSpot(0.3, 0.9) + y * 0.035 })
Hero() HandsOnHips() Mood(Tired) Look(10, 0) Actor(<-1.9, 0, 4.2>, Runner)
