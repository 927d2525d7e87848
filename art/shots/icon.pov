// The hero, head and shoulders, against a desert dusk: the game's icon.
// Size: 128 by 128
#include "kit/kit.inc"
#include "sets/line.inc"

Camera(<0.25, 1.3, -1.3>, <0.02, 1.62, 0>, 42)
DesertLight(Dawn, 112, 12) DesertSky(-6, 0.72, 0.5)
LineDesert()
DesertLandmark(0.86, 17, 27, Orchid, Plum)

Hero() Mood(Worried) Look(-10, 4) Glance(-0.4) RestArms()
Actor(<0, 0, 0>, <0, 0, -3>)
