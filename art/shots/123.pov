// She starts back from the ball, where something with one eye hangs over a small red figure. Seen from the side
// of the table, low, with the ball between the camera and her.
#include "kit/kit.inc"
#include "sets/trailers.inc"

TiltedCamera(<1.05, 0.95, -1.0>, <-0.12, 1.1, 0.25>, 56, 6)
TrailerTellerRoom(0)
TrailerCrystal(TrailerVisionOfDark(), <0.6, 0.8, 0.5>, Moss)
#declare FaceLight = <0.25, 0.15, 0.15>;
#declare RimLight = <0.1, 0.4, 0.2>;

TrailerMadame() Lean(-16, 0, 4) BothHands(<0.15, 0.33, 0.22>, Spread, -y) Look(2, -12) Glance(-1) Mood(Afraid)
Actor(<-0.1, -0.25, 0.62>, <0.3, 0, -2>)
