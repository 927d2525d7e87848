// The hero listens at the locked church, which is full of voices and green light.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChanting = true;
TiltedCamera(TownAtChurch(<2.3, 1.5, -3.2>), TownAtChurch(<0.45, 1.95, 0>), 48, 4)
// The moon is behind the church, so its front is in shadow but for the green light.
#declare ShadeColors[Night] = <0.03, 0.036, 0.15>;
Outdoors(Night, 10)
// The set lights its whitewash for the wide shots; this close, most of that would bleach the wall.
#declare SetLight = 0.15;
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

// His ear to the crack between the doors, a hand cupped behind it.
Hero() Lean(8, 0, 12) Hand(Right, <0.5, 1.5, -0.2>, Spread) Hand(Left, <-0.05, 1.15, 0.25>, Fist) Look(0, 0)
CockHead(12) Glance(Right) Mood(Afraid) Actor(TownAtChurch(<0.6, 0.54, -0.55>), TownAtChurch(<1, 0, -3>))
