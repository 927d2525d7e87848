// The first exhibit: the founding of the town.
#include "kit/kit.inc"
#include "sets/museum.inc"

Camera(<-1, 1.55, -3.6>, <-0.42, 1.58, 0>, 60)
MuseumGloom()
MuseumCase(Petrol, "THE BEGINNING", MuseumFounding())
MuseumRope(<-0.9, 0, -0.6>, <1.2, 0, -0.6>)
MuseumSconce(<-1.75, 2.25, -0.2>)
union { object { MuseumPedestal } object { MuseumPot translate y * 1.1 } translate <0.5, -0.3, -1.55> }
Hero() Lean(8, 0, 0) CrossArms() Hand(Right, <0.04, 1.38, 0.22>, Fist) Elbow(Right, -y) Look(5, 5) Glance(Left)
Actor(<-1.6, 0, -1.1>, <2, 0, -3>)
