// The second exhibit: the farmer finds the burial ground.
#include "kit/kit.inc"
#include "sets/museum.inc"

Camera(<0.45, 1.7, -2.6>, <0.12, 1.66, 0>, 62)
MuseumGloom()
MuseumCase(Wine, "THE BURIAL GROUND", MuseumBurialGround())
Hero() Lean(16, 0, 0) RestArms() Look(-5, 10) Mood(Afraid) Glance(Right) Actor(<1.32, -0.12, -0.55>, <-2, 0, -2.6>)
