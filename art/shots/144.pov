// Sundown through the blinds. The hero kills time over a drink; the next stool is out of sight.
#include "kit/kit.inc"
#include "sets/bar.inc"

Camera(<-0.35, 1.42, 1.55>, <0.27, 1.42, -0.4>, 42)
Bar(Dusk) BarPendant(<-0.1, 2.25, 0.6>, 0.55) BarPendant(<2.2, 2.1, -3>, 0.6)
#declare RimLight = <1.2, 0.6, 0.2>;
#declare RimSide = Left;
Halo(<1.9, 1.7, -5.5>, Scarlet, 1.8, 0.4) Halo(<1.6, 1.5, -5.4>, Cream, 0.5, 1)
Featured(union {
    object { Bottle(Ochre) translate <0.5, BarTop + 0.115, 0.1> }
    object { BarWhiskey() translate <0.36, BarTop + 0.05, 0.15> }
    object { BarEggs() translate <0.75, BarTop, 0.05> }
})

#declare FaceLight = <0.55, 0.42, 0.3>;
Hero() BarPerch() Mood(Sly * <1, -0.8, 1, 0.6, 0>) Look(8, 8) CockHead(-8)
Hand(Right, <0.27, 1.27, 0.38>, Fist) Elbow(Right, -y) Hold(Right, BarWhiskey())
Actor(<-0.1, 0, -0.35>, <-0.1, 0, 1>)
