// She starts back from the ball, where something with one eye hangs over a small red figure.
#include "kit/kit.inc"
#include "sets/trailers.inc"

TiltedCamera(<0.3, 0.98, -0.92>, <-0.24, 1.04, 0>, 58, 7)
TrailerTellerRoom(0)
TrailerCrystal(TrailerVisionOfDark(), <0.6, 0.8, 0.5>, Moss)
#declare FaceLight = <0.25, 0.15, 0.15>;
#declare RimLight = <0.1, 0.4, 0.2>;

TrailerMadame() Lean(-4, 0, 6) BothHands(<0.15, 0.33, 0.22>, Spread, -y) Look(-12, -6) Glance(-1) Mood(Afraid)
Actor(<-0.74, -0.33, 0.15>, <0.5, 0, -1>)
