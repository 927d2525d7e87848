// The second fight, from low down: the same big man, then the same fist.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownBarOpen = true;
#declare Struck = (Frame = 2);
TiltedCamera(TownAtBar(<2.7, 1.05, -7>), TownAtBar(<0.5, 1.55, -5>), 58, -7)
Outdoors(Night, 250)
Town()
Lamp(TownAtBar(<2.6, 3, -6.4>), Lamplight * 0.7, 2.8)
TownRing(TownAtBar(<0.5, 0, -5>), 2.2, -70, 50, 9, Struck)

Bruiser() #declare ReptileEyes = true;
#if (Struck) Lean(14, -20, 0) Hand(Left, <-0.3, 1.1, 0.1>, Fist) Stretch(Right, -6, 0, Fist) Look(25, 8) Mood(Shouting)
#else Lean(8, 0, 0) BothHands(<0.04, 0.3, 0.34>, Fist, <1, -0.5, 0>) Look(15, 0) CockHead(10) Mood(Sly)
#end
Actor(TownAtBar(<0.3, 0, -5.5> + <0.22, 0, 0.15> * Struck), TownAtBar(<1.5, 0, -5.1>))

Hero()
#if (Struck) Lean(-20, 0, 0) Stretch(Left, -70, -30, Spread) Stretch(Right, 110, 10, Spread) Look(-50, 12) Mood(Crying)
#else Lean(-8, 0, 0) BothHands(<0.15, 0.33, 0.3>, Fist, -y) Look(-45, 4) Glance(Right) Mood(Worried)
#end
Actor(TownAtBar(<1.25, 0, -4.85>), TownAtBar(<0.4, 0, -5.9>))
#if (Struck) TownSeeStars(TownAtBar(<1.3, 1.55, -4.65>), 0.95, 21) #end
