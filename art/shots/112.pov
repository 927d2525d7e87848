// The guard's door in the afternoon: shut; open, with the guard in it; and as he takes the bottle.
// Frames: 3
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(CemeteryAtShack(<1.3, 1.35, -3.8>), CemeteryAtShack(<0.1, 1.72, 0>), 62)
Outdoors(Afternoon, 178)
CemeteryFront(0, (Frame = 1 ? 0 : 95))

#if (Frame > 1)
    Lamp(CemeteryAtShack(<0.1, 1.7, 0.6>), Lamplight * 2.5, 0.9)
    Guard()
    #if (Frame = 2)
        Lean(10, 0, 0) HandsOnHips() Hand(Right, <0.33, 1.55, 0.25>, Fist) Elbow(Right, x - y)
        Look(12, 6) Mood(Shouting)
    #else
        Hand(Right, <0.3, 1.3, 0.3>, Fist) Hold(Right, object { Booze scale 1.4 }) Look(20, 0) Mood(Grinning)
    #end
    Actor(CemeteryAtShack(<0.6, 0.2, -0.25>), CemeteryAtShack(<0, 0, -3>))
#end

Hero()
#switch (Frame)
#case (1) CrossArms() Look(-10, 0) Mood(Sly) Glance(Left) #break
#case (2) Lean(-10, 0, 6) BothHands(<0.24, 0.3, 0.25>, Spread, <1, -1, 0>) Mood(Worried) Glance(Left) #break
#else Offer(Left) Mood(Sly) Glance(Left)
#end
Actor(CemeteryAtShack(<-0.45, 0.2, -0.85>), CemeteryAtShack(<2, 0, -3>))
