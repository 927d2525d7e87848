// The fight outside the bar, from above: a neat ring of twelve locals in the pool of the street lamp, the big
// man and the hero squaring up in it; then the punch.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownBarOpen = true;
#declare Struck = (Frame = 2);
// Clear of the parked car.
#declare Shift = <-1.1, 0, -0.4>;
Camera(TownAtBar(<3.4, 6.4, -10.6> + Shift), TownAtBar(<0.5, 0.6, -4.6> + Shift), 50)
Outdoors(Night, 130)
Town()
Lamp(TownAtBar(<0.5, 3.6, -5.2> + Shift), Lamplight * 0.9, 3.4)
TownRing(TownAtBar(<0.5, 0, -5> + Shift), 2.2, -165, 165, 12, Struck)

Bruiser() #declare ReptileEyes = true;
#if (Struck) Lean(16, -22, 0) PutUpFists() Stretch(Right, -8, -4, Fist) Look(0, 10) Mood(Shouting)
#else Lean(9, 0, 0) PutUpFists() Look(-18, 0)
#end
Foot(Left, <-0.2, 0, 0.3>) Foot(Right, <0.2, 0, -0.25>)
Actor(TownAtBar(<1.05, 0, -5.1> + Shift), TownAtBar(<-0.5, 0, -5.8> + Shift))

Hero()
#if (Struck) Lean(-24, 0, 0) Stretch(Right, 80, -25, Spread) Stretch(Left, -120, 10, Spread)
    Look(35, 18) Mood(Crying) Foot(Right, <0.1, 0.3, 0.45>)
#else Lean(-7, 0, 0) BothHands(<0.15, 0.33, 0.3>, Fist, -y) Look(24, 8) Glance(Left) Mood(Worried)
#end
Actor(TownAtBar(<0.05, 0, -5.4> + Shift), TownAtBar(<1.5, 0, -6.1> + Shift))
#if (Struck) TownSeeStars(TownAtBar(<-0.1, 1.55, -5.25> + Shift), 1, 24) #end
