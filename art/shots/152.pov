// The forest at night, with eyes in it. In frame 2 the dry tree is felled.
// Frames: 2
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(<1.6, 1.3, -4>, <-0.2, 1.3, 0>, 60)
Outdoors(Night, 60)
#declare FaceLight = <0.5, 0.36, 0.32>;
CemeteryForest() CemeteryHaze(Denim, 0.2) CemeteryNearTree(Left)
CemeteryFirewoodTree((Frame = 2), 270)
CemeteryShaft(<-0.2, 0, 0.4>, Heading(70, 60), 0.7, <0.03, 0.05, 0.11>)
Spot(<2, 7, -1.5>, <0.2, 0, -0.4>, <0.25, 0.35, 0.65>, 8, 18)

#local _watchers = array[4] { <0.18, 0.45, 0>, <0.33, 0.33, 0>, <0.93, 0.2, 0>, <0.4, 0.56, 0> }
#for (_i, 0, 3)
    object {
        BothSides(object { Ellipsoid(<0, 0, 0>, <0.07, 0.036, 0.01>) rotate z * 18 translate x * 0.11 })
        Glow(Venom) Billboard(InView(_watchers[_i].x, _watchers[_i].y, 5)) Airy()
    }
#end

Hero() Walk(0.6) Stretch(Right, 35, -5, Spread) Hand(Left, <-0.25, 1.2, 0.35>, Spread) Look(-30, 0) Mood(Worried)
Glance(Left) Actor(<1.2, 0, -1>, <-0.4, 0, -3>)
