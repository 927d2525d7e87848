// The locked church at night, packed: black heads and shoulders crowd its green windows, light leaks round the doors, and
// the hero listens at the crack.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChanting = true;
TiltedCamera(TownAtChurch(<5.2, 1.0, -4.6>), TownAtChurch(<0.9, 2.3, 0.6>), 60, 2)
// The moon is behind the church, so its front is in shadow but for the green light.
#declare ShadeColors[Night] = <0.03, 0.036, 0.15>;
Outdoors(Night, 10)
// The set lights its whitewash for the wide shots; this close, most of that would bleach the wall.
#declare SetLight = 0.5;
#undef Lamp
#macro Lamp(_where, _color, _reach)
    #if (!DepthPass) light_source { _where, rgb _color * SetLight fade_distance _reach fade_power 3 } #end
#end
#undef Spot
#macro Spot(_where, _at, _color, _reach, _spread)
    #if (!DepthPass)
        light_source {
            _where, rgb _color * SetLight spotlight point_at _at radius _spread * 0.8 falloff _spread
            fade_distance _reach fade_power 3
        }
    #end
#end
Town()
#declare SetLight = 1;

// Light leaks between the doors and under them.
union {
    box { <-0.03, 0.54, 0.07>, <0.03, 3.7, 0.09> } box { <-1.05, 0.54, 0.05>, <1.05, 0.6, 0.09> }
    Glow(Venom) transform { TownChurchFrame }
}
Halo(TownAtChurch(<0.05, 2.1, -0.12>), Leaf, 1.3, 0.5)
Lamp(TownAtChurch(<0.15, 1.95, -0.3>), Witchlight * 0.8, 0.6)

// His palms and his ear to the doors, his face turned to us.
Hero() Lean(9, 0, 0) Hand(Right, <0.2, 1.42, 0.34>, Spread) Hand(Left, <-0.28, 1.28, 0.3>, Spread)
Elbow(Left, <-1, -0.5, 0>) Elbow(Right, <1, -0.5, 0>) Look(62, -4) CockHead(10) Glance(Right * 0.3) Mood(Worried)
Actor(TownAtChurch(<0.45, 0.54, -0.48>), TownAtChurch(<0.45, 0, 3>))

// The congregation, seen against the lit glass: rank on rank of heads and shoulders, the far ones standing on
// the pews, and a palm pressed flat to a pane.
#macro Bust(_pate, _size)
    sphere { 0, 0.1 scale <1, 1.22, 0.2> * _size translate _pate }
    cylinder { _pate - y * 0.1 * _size, _pate - y * 0.2 * _size, 0.045 * _size }
    Ellipsoid(_pate + <0, -0.29, 0.002> * _size, <0.21, 0.12, 0.02> * _size)
#end
Reseed(41)
union {
    #for (Side, Left, Right, 2)
        // Rank on rank, the nearest lowest and largest, to the top of the arch.
        #for (Rank, 0, 2)
            #for (Seat, 0, 3 + (Rank = 2))
                #local Span = 0.26 - Rank * 0.04;
                Bust(<Side * 3.2 + (Seat - 1.5 - (Rank = 2) * 0.5) * Span + Between(-0.05, 0.05),
                      2.05 + Rank * 0.55 + Between(-0.06, 0.14), 1.34 + Rank * 0.01>, (1.2 - Rank * 0.2) * Between(0.92, 1.05))
            #end
        #end
        #local Palm = <Side * 3.2 - Side * 0.34, 3.5, 1.33>;
        object { BareHand(Spread) rotate x * -90 scale <1.5, 1.5, 0.25> translate Palm }
    #end
    Glow(Ink) transform { TownChurchFrame }
}
// The glass throws the light, and the crowd's shadows with it, out over the steps and the yard.
#for (Side, Left, Right, 2)
    Spot(TownAtChurch(<Side * 3.2, 3.0, 1.39>), TownAtChurch(<Side * 3.6, 0, -2.5>), Witchlight * 1.6, 6, 38)
#end
