// The fortune teller, at her crystal ball, holds out a palm.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0.2, 1.45, -1.95>, <0, 1.08, 0.4>, 50)
TrailerTellerRoom(1)
TrailerCrystal(TrailerVisionOfMist(false), <0.25, 0.25, 0.3>, Cobalt)

TrailerMadame() Lean(10, 0, 4) Look(-4, 4) CockHead(-8) Glance(-0.5) Mood(Sly)
Hand(Right, <0.42, 1.25, 0.25>, Spread) Hand(Left, <-0.3, 1.05, 0.42>, Relaxed)
Actor(<0, -0.2, 0.45>, <0, 0, -2>)
