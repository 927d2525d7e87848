// The hero crouches at the door of his car, while torches go up and down the street.
#include "kit/kit.inc"
#include "sets/standoff.inc"

#declare TownDeserted = true;
#declare TownChanting = true;
Camera(<-0.4, 1.15, -16>, <-1, 1.75, -6>, 58)
Outdoors(Night, 140)
Town()

#declare FaceLight = <0.5, 0.4, 0.36>;
Featured(object { HeroCar(false) Facing(<-2.35, 0, -12.2>, <-1.7, 0, 0>) })
Hero() Crouch() Hips(<0, 0.6, -0.14>) Lean(24, 0, 0) Mood(Worried) Look(-25, 20) Glance(Left)
Hand(Right, <0.45, 0.84, 0.1>, Fist) Actor(<-0.95, 0, -13.4>, <-0.8, 0, -16>)
StandoffPatrol(1, <1.3, 0, -9.5>, <-3, 0, -13>)
StandoffPatrol(2, <0.4, 0, -4.5>, <4, 0, -9>)
StandoffPatrol(4, <-1.2, 0, 2>, <-3, 0, -9>)
