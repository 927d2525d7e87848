// The cashier's desk. The hero rings the bell, and nobody comes.
#include "kit/kit.inc"
#include "sets/museum.inc"

Camera(<0.6, 1.45, -4.2>, <0.1, 1.45, 0>, 56)
MuseumGloom() MuseumDesk()
Hero() Lean(6, 0, 0) Hand(Left, <-0.25, 1.22, 0.45>, Spread) Look(10, 4) Mood(Talking) Glance(Left)
Actor(<-0.72, 0, -1.8>, <2, 0, -3>)
