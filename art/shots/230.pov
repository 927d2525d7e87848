// At peace in the empty ruins, he basks on a warm rock and keeps count of the days.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<0.5, 1.15, -9>, <-0.5, 2.5, 0>, 54)
Outdoors(Dusk, -108)
Ground(Sand) Horizon() Scrub(<-12, 0, -6>, <12, 0, 7>, 160) Ruins() RuinsHill()
disc { 0, z, 1.6 Glow(Venom) Billboard(RuinsWindow + <0, 0.3, 0.9>) Airy() }

#declare Slab = RitualMark(0.53, 1.95) + y * 1.04;
union {
    object { Cushion(<-1.15, -1.2, -0.3>, <1.1, 0, 0.9>, 0.18) Worn(Ochre, Sienna, 0.3, 0.3) }
    #for (_day, 0, 27)
        #declare Scratch = <-0.62 + _day * 0.04 + floor(_day / 5) * 0.04, -0.1, -0.3>;
        #if (mod(_day, 5) < 4)
            cylinder { Scratch + y * 0.04, Scratch - y * 0.05, 0.007 }
        #else
            cylinder { Scratch + <-0.02, 0.03, 0>, Scratch - <0.18, 0.04, 0>, 0.007 }
        #end
    #end
    Glow(Straw) translate Slab
}

// On his belly with his chest up, as lizards lie.
#declare FaceLight = <0.15, 0.22, 0.22>;
Hero() #declare ReptileEyes = true; Mood(Happy * <1, 1, 1, 1.3, 0>)
#declare BodyFrame = transform { translate -y * 0.9 rotate x * 90 translate y * 0.1 }
Lean(-36, 0, 0) Look(-52, 28) CockHead(-32) Foot(Left, <-0.12, 0.42, -0.38>)
#for (_paw, Left, Right, 2) Hand(_paw, <_paw * 0.2, 1.52, 0.06>, Spread) Elbow(_paw, <_paw, -1, 1>) #end
Actor(Slab + <0.16, 0, 0.26>, Slab + <-3, 0, -1.9>)
