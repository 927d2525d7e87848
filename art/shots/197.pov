// Dusk, and nobody in the street but the hero, who looks over his shoulder.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownDeserted = true;
TiltedCamera(<-0.5, 1.2, -9>, <0.5, 2.8, 10>, 62, 5)
Outdoors(Dusk, 235)
Town()

Reseed(197)
TownBanners(InView(0.5, -0.1, 8), InView(1.08, 0.12, 7), 3)
Hero() Walk(1) Look(30, 2) Glance(Right) Mood(Worried) Actor(<0.35, 0, -6.5>, <-1.5, 0, -10>)
object { TownTumbleweed(1) translate <-2, 0.1, -2> }
