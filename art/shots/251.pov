// He sits on the curb under the last street lamp and lets them come: far down the highway, every patrol car in three
// counties, small as sparks.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownDeserted = true;
#declare Cloudiness = 0.55;
TiltedCamera(<-0.9, 0.65, -28.9>, <-12, 1.9, -80>, 58, 2)
Outdoors(Night, 200) Moon(0.14, 0.16, 8)
Town()

// The sidewalk at the edge of town, and its curb.
box { <-7, 0, -44>, <-3.2, 0.15, -24> Worn(Pewter, Slate, 0.35, 0.6) }
box { <-3.2, 0, -44>, <-3, 0.16, -24> Worn(Ash, Pewter, 0.3, 0.4) }
#for (_z, -44, -24, 1.6) box { <-7, 0.149, _z - 0.02>, <-3, 0.152, _z + 0.02> Paint(Charcoal) } #end

// The column, small and far, its lamps turning.
#for (Index, 0, 11)
    #declare Far = 80 + Index * 16 + Index * Index * 2;
    #declare Place = <1.6 * cos(Index * pi) - pow(max(0, Index - 4), 2) * 0.6, 0, -Far>;
    #declare Flash = (mod(Index, 2) ? Azure : Scarlet);
    object { PoliceCar(true) Facing(Place, Place + z) }
    Halo(Place + <0, 1.8, 2.5>, Flash * 1.4, 1 + Far * 0.012, 0.95)
    #if (Index < 2) Headlights(Place, Place + z) #end
#end

#declare FaceLight = <0.45, 0.36, 0.28>;
#declare RimLight = <0.9, 0.3, 0.3>;
Hero() Sit(0.16) Lean(18, 0, 0) Mood(Tired) Look(-20, -4) CockHead(-6)
BothHands(<0.02, 0.2, 0.5>, Relaxed, <1, -0.4, 0.6>)
Actor(<-3.42, 0.15, -32.6>, <0, 0.15, -31.2>)
