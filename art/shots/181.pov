// The postcard stand by the exit. Nobody is watching.
#include "kit/kit.inc"
#include "sets/museum.inc"

Camera(<-0.2, 1.45, -3.5>, <0.2, 1.55, 0>, 56)
MuseumGloom() MuseumExit()
object { MuseumPostcardStand() translate <0.05, 0, -1.25> }
MuseumSconce(<-0.75, 2.2, -0.2>)
Spot(<0.8, 2.6, -3>, <0, 1.3, -1.2>, <0.9, 0.75, 0.5>, 2.6, 30)
Hero() Lean(4, 0, 0) Offer(Left) Look(45, 0) Mood(Sly) Glance(Right) Actor(<-0.7, 0, -1.15>, <2, 0, -2.6>)
