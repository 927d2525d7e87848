// The standoff, seen past the hero's hip: the priest at bay, and the stranger's gun on him.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<0, 0.85, -5>, <0, 1.2, 0>, 52)
StandoffLight(235, 20) DesertSky(0, 1.1, 0.47)
StandoffDesert() StandoffChurch(<6, 0, 46>, 20)
DesertLandmark(0.93, 20, 34, Clay, Mauve)
StandoffFlock(<0.3, 0.05, 0>, <1, 0.2, 0>, 3, 15)
object { DesertSkull rotate y * 30 translate DesertSpot(0.88, 0.98) }
object { DesertTumbleweed(0.6) translate <0.8, 0.05, 3> }

StandoffPriest() Lean(12, 0, 0) HandsUp() Mood(Sly) Look(-14, 8) Glance(Left) Actor(<-0.55, 0, 0>, <3, 0, -2.6>)
StandoffStranger() Lean(6, -10, 0) Foot(Left, <-0.3, 0, -0.15>) Foot(Right, <0.25, 0, 0.25>) Mood(Angry)
StandoffAim(36, 4) Look(14, 0) Glance(Right) Actor(<1.75, 0, -0.3>, <-1, 0, -2>)
Hero() Foot(Right, <0.22, 0, 0>) Hand(Right, <0.34, 0.93, 0.02>, Spread) Elbow(Right, <1, 0, -0.5>)
Actor(<-0.72, 0, -3.75>, <-0.6, 0, 0>)
