// The priest and the hero carry the stranger to the church, seen from the side: the priest backs toward the
// door with him under the arms, the hero has his bare feet, and ropes have marked his ankles.
#include "kit/kit.inc"
#include "sets/standoff.inc"

#declare TownChurchOpen = true;
#declare Bier = TownAtChurch(<0.4, 0, -6.8>);
Camera(Bier + <3.9, 1.75, -2.4>, Bier + <0, 1.15, 1.3>, 60)
StandoffLight(225, 22) DesertSky(0, 1, 0.45)
Town()

// Limp, with his head toward the church and his feet toward the hero.
StandoffStranger() Lie() Mood(Asleep) Look(-20, -25)
Hand(Left, <-0.34, 0.55, 0.2>, Relaxed) Hand(Right, <0.34, 0.55, 0.2>, Relaxed) Elbow(Left, -x) Elbow(Right, x)
Trim(union {
    #for (Side, Left, Right, 2)
        #for (Mark, 0, 1)
            torus { 0.062, 0.012 translate <Side * 0.1, -0.8 + Mark * 0.05, 0> }
        #end
    #end
    Paint(Blood)
})
Actor(Bier + <0, 0.74, 0>, Bier + <0, 0.74, -1>)

StandoffPriest() Lean(14, 0, 0) Look(-6, -18) Mood(Calm)
Hand(Left, <-0.2, 0.95, 0.44>, Relaxed) Hand(Right, <0.2, 0.95, 0.44>, Relaxed) Elbow(Left, -x) Elbow(Right, x)
Foot(Left, <-0.14, 0, 0.18>) Foot(Right, <0.12, 0, -0.2>)
Actor(Bier + <0, 0, 1.02>, Bier + <0, 0, -3>)

Hero() Lean(14, 0, 0) Look(-12, -14) Mood(Tired) Glance(Right * 0.4)
Hand(Left, <-0.11, 0.92, 0.34>, Fist) Hand(Right, <0.11, 0.92, 0.34>, Fist) Elbow(Left, <-1, -1, 0>) Elbow(Right, <1, -1, 0>)
Foot(Left, <-0.13, 0, 0.2>) Foot(Right, <0.12, 0, -0.22>)
Actor(Bier + <0, 0, -1.2>, Bier + <0, 0, 3>)
