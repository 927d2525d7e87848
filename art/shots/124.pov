// A better future: lightning in the ball, and she smiles at him across it, seen over his shoulder.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0.55, 1.3, -1.85>, <-0.06, 1.12, 0.2>, 40)
TrailerTellerRoom(0.5)
TrailerCrystal(TrailerVisionOfLightning(), <0.55, 0.55, 0.6>, Cobalt)

TrailerMadame() Lean(12, 0, 0) Look(6, -4) CockHead(8) Glance(1) Mood(Happy * <0.75, 1, 1, 1, 0>)
Hand(Left, <-0.3, 1.05, 0.42>, Relaxed) Hand(Right, <0.36, 1.22, 0.3>, Spread)
Actor(<0, -0.2, 0.45>, <0, 0, -2>)

// His back and the side of his head, lit by the ball.
Hero() Sit(0.5) Lean(10, 0, 0) Look(-8, 6) Mood(Worried)
Actor(<-0.2, 0, -1.0>, <0, 0, 0.5>)
