// The third exhibit: an old photograph of the church being built.
#include "kit/kit.inc"
#include "sets/museum.inc"

TiltedCamera(<0.3, 1.3, -3.3>, <-0.3, 1.66, 0>, 60, -4)
MuseumGloom()
MuseumCase(Plum, "OUR NEW CHURCH", MuseumChurchPhotograph())
object { MuseumCobweb(0.5) scale <-1, 1, 1> translate <1.3, 2.45, -0.1> }
MuseumSconce(<-1.75, 2.35, -0.2>)
Hero() CrossArms() Look(15, 8) Mood(Worried) Glance(Left) Actor(<-1.35, 0, -1>, <2, 0, -2>)
