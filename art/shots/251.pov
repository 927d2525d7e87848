// He sits on the curb under the last street lamp and lets them come: far down the highway, every patrol car in three
// counties, a string of sparks where the road bends away into the desert.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownDeserted = true;
#declare Cloudiness = 0.55;
TiltedCamera(<-2.3, 1.1, -29.75>, <-12, -4, -120>, 58, 1.5)
Outdoors(Night, 200) Moon(0.14, 0.16, 8)
Town()

// The sidewalk at the edge of town, and its curb.
box { <-7, 0, -44>, <-3.2, 0.15, -24> Worn(Pewter, Slate, 0.35, 0.6) }
box { <-3.2, 0, -44>, <-3, 0.16, -24> Worn(Ash, Pewter, 0.3, 0.4) }
#for (_z, -44, -24, 1.6) box { <-7, 0.149, _z - 0.02>, <-3, 0.152, _z + 0.02> Paint(Charcoal) } #end

// The column, strung out along the highway where it bends away east, its lamps turning.
#for (Index, 0, 13)
    #declare Share = Index / 13;
    #declare Place = <1.6 + pow(Share, 1.5) * 150, 0, -170 - Share * 330>;
    #declare Far = vlength(Place - Eye);
    #declare Flash = (mod(Index, 2) ? Azure : Scarlet);
    object { PoliceCar(true) Facing(Place, Place + <-0.3, 0, 1>) }
    Halo(Place + <0, 1.8, 2.5>, Flash * 1.4, 1 + Far * 0.012, 0.95)
    #if (Index < 3) Headlights(Place, Place + <-0.3, 0, 1>) #end
#end

#declare FaceLight = <0.45, 0.36, 0.28>;
#declare RimLight = <0.9, 0.3, 0.3>;
Hero() Sit(0.16) Lean(18, 0, 0) Mood(Tired) Look(-34, -2) CockHead(-6)
BothHands(<0.02, 0.2, 0.5>, Relaxed, <1, -0.4, 0.6>)
Actor(<-3.42, 0.15, -32.6>, <0, 0.15, -31.2>)
