// A better future: lightning in the ball, and she smiles.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<-0.25, 1.05, -0.95>, <0.2, 1.02, 0>, 58)
TrailerTellerRoom(0.5)
TrailerCrystal(TrailerVisionOfLightning(), <0.55, 0.55, 0.6>, Cobalt)

TrailerMadame() Sit(0.48) Lean(14, 0, 0) Look(12, 8) CockHead(8) Glance(1) Mood(Happy * <0.75, 1, 1, 1, 0>)
Hand(Left, <-0.1, 0.92, 0.3>, Relaxed) Elbow(Left, -y)
Actor(<0.6, 0, 0.2>, <-0.3, 0, -1>)
