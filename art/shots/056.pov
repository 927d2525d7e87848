// The fork on the plain at noon: red and blue cacti to the left, the monastery's ruins to the right.
#include "kit/kit.inc"
#include "sets/plain.inc"

Camera(<0.55, 1.5, -4.5>, <0.75, 1.55, 0>, 72)
DesertLight(Noon, -115, 42) DesertSky(0, 0.9, 0.42)
Plain()
DesertBird(0.72, 0.1, 11, 0.6) DesertBird(0.84, 0.16, 8, -0.4)
object { DesertAgave(0.9, Forest) translate <2.7, 0, -1.1> }
Reseed(6)
object { DesertTumbleweed(0.6) translate <2, 0, 1.6> }
