// The hero goes back down the hill. From his porch, the old man follows him with the spyglass.
#include "kit/kit.inc"
#include "sets/hermitage.inc"

Camera(<0.9, 0.35, -7.9>, <-0.35, 0.85, -2>, 54)
DesertLight(Noon, 140, 38) DesertSky(0, 0.9, 0.45)
HermitageHill(<0, 0, -105>) Hermitage(80)
object { DesertAgave(0.75, Moss) translate <-1.5, -0.45, -4.3> }
object { Rock(0.6, Sienna) translate <-0.65, -0.35, -3.9> }
object { Tuft(0.4, Khaki) translate <-0.2, -0.3, -3.7> }

OldMan() Mood(Stern) Lean(8, 0, 0) Hand(Right, <0.08, 1.42, 0.42>, Fist) Elbow(Right, x - y)
Hold(Right, object { HermitageSpyglass rotate x * 12 translate <-0.02, 0.07, 0> })
Actor(<-1.1, 0, -2.75>, <4, 0, -6>)
Hero() Walk(1) Mood(Sly) Look(28, 2) Glance(1) Actor(<1.05, -1, -5.85>, <2, 0, -9>)
