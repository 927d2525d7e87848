// The locked church at night, packed: its windows are full of heads, green light leaks round the doors, and
// the hero listens at the crack.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChanting = true;
TiltedCamera(TownAtChurch(<-3.1, 0.75, -8.4>), TownAtChurch(<0.3, 2.7, 0>), 58, -3)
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
Elbow(Left, <-1, -0.5, 0>) Elbow(Right, <1, -0.5, 0>) Look(-62, -4) CockHead(-10) Glance(Left * 0.3) Mood(Worried)
Actor(TownAtChurch(<0.45, 0.54, -0.48>), TownAtChurch(<0.45, 0, 3>))

// The congregation against the front windows, shoulder to shoulder and a head above the sills.
Reseed(41)
union {
    #for (Side, Left, Right, 2)
        #for (Seat, 0, 8)
            #local Pate = <Side * 3.2 + (mod(Seat, 5) - 2) * 0.21 + (Seat > 4) * 0.1, 2.62 + Between(-0.06, 0.08) - (Seat > 4) * 0.3, 1.3>;
            sphere { 0, 0.125 scale <1, 1.1, 0.2> translate Pate }
            Ellipsoid(Pate + <0, -0.27, 0.002>, <0.21, 0.15, 0.02>)
        #end
    #end
    Glow(Pine) transform { TownChurchFrame }
}
