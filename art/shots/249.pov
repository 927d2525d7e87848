// From the ground behind him: he has looked back, and cannot move. He is a black shape against the lit arch, and
// beyond the ruins it stands out of the hole, three times as tall as the tower and still coming, black against the
// cloud that the flash lights behind it. Its body breaks twice at joints where nothing should bend; one hand of many
// elbows comes down over the tower, the other over the arcade. Its head hangs over him with its jaws shut, and its
// eye is the only warm thing in the night.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

// At his height, so that his head and shoulders stand against the arcade.
Camera(<-1.5, 1.6, -22>, <1.5, 15.5, 15>, 80)
// Away from the flash the clouds are one black, and the storm hardly lights the ground.
#declare CloudColors[Storm][0] = Midnight;
#declare CloudColors[Storm][1] = Pitch;
#declare CloudColors[Storm][2] = Ink;
#declare SunColors[Storm] = SunColors[Storm] * 0.3;
RitualStorm(30)
// The green of the hole spills out through the arcade onto the ground, and is gone before it reaches him.
Lamp(<0, 0.6, 12.5>, <0.25, 0.9, 0.35>, 9)
// The flash is behind its neck; the bolt comes down behind its head.
StormFlash(0.45, 0.4, 100) StormFlash(0.28, 0.5, 40)
Reseed(3) Lightning(InView(0.66, -0.05, 150), InView(0.6, 0.6, 150), 2)
RitualSinkhole(<1, 0, 25>, 7, 30)
Halo(<1, 4, 24>, Leaf, 12, 0.55) Halo(<0, 0.5, 17>, Venom, 5, 0.4) Halo(<0.6, 1.8, 13>, Venom, 6, 0.7)
#for (_x, -13, 9, 5.5) Halo(<_x, 1.5, 14>, Leaf, 7, 0.6) #end
light_group { Fill(<0.35, 0.42, 0.85>, Heading(EyeBearing + 40, 20)) Ruins() global_lights on }

#declare CreatureLegs = false;
#declare CreatureSpines = false;
// Against the sky it is nearly black: only its wet edges take the flash. Its gums are black too, and its teeth
// are cold, so that nothing warm is left on it but the eye.
#declare Slick = finish { ambient 0.25 diffuse 0.8 specular 0.5 roughness 0.015 }
#declare CreatureHide = texture {
    pigment { crackle scale 0.2 color_map { [0.07 color Ink] [0.07 color Pine] } }
    normal { crackle 0.35 scale 0.2 }
    finish { Slick }
}
#declare CreatureFlesh = texture { pigment { color Ink } finish { ambient 0 diffuse 0.3 specular 0.4 roughness 0.02 } }
#declare CreatureIvory = texture { pigment { color Denim } finish { ambient 0 diffuse 0.5 specular 0.6 roughness 0.01 } }
#declare CreaturePlate = texture { pigment { color Pine } finish { Slick } }
#declare Low = <7, 14, 24.5>;
#declare High = <-6, 23, 23>;
#declare Nape = <5, 31, 19>;
// A swollen knuckle in the spine, with a spur.
#macro Knuckle(_at, _size, _spur)
    union {
        sphere { _at, _size texture { CreatureHide scale 3 } }
        cone { _at, _size * 0.45, _at + _spur, 0 texture { CreaturePlate } }
    }
#end
CreatureLit(union {
    // Straight up out of the hole, and then it breaks twice at joints that should not be there.
    CreatureBody(<1, -8, 26>, <2, 0, 26>, <3, 7, 25.5>, Low, 3.6, -z)
    Knuckle(Low, 4.1, <6, 1, -1>)
    CreatureBody(Low, Mix(Low, High, 0.33), Mix(Low, High, 0.66), High, 3.4, -z)
    Knuckle(High, 3.8, <-5, 3, -1>)
    CreatureBody(High, Mix(High, Nape, 0.33), Mix(High, Nape, 0.66) + <1, 0, 0>, Nape, 3.2, -z)
    // The snout hangs down toward him, the jaws shut.
    CreatureHead(Nape, <-0.8, -0.55, -0.55>, -14, 7.2, 0, 0.95, 0.12)
    // One hand comes down over the tower, the other over the arcade.
    CreatureArm(Low + <2, 1, -2>, <8.2, 13.4, 9.8>, <5, 2, 1>, <0, -4, -5>, 30)
    CreatureArm(High + <-1, -1, -1>, <-11.5, 7.6, 10.8>, <-4, 3, -1>, <-1, -3.5, -4.5>, 34)
}, <1, -1, 24>, 4, 6)

// His back is to us, in the dark: only the green from the arcade touches his edge.
RobedHero() RitualUnhooded() Stand() Look(8, 32) Mood(Afraid)
Hand(Left, OnTrunk(<-0.26, -0.1, 0.02>), Spread) Hand(Right, OnTrunk(<0.27, -0.08, 0.03>), Spread)
light_group {
    Fill(<0.8, 2.4, 1>, Heading(EyeBearing + 35, 8))
    Fill(<0.8, 2.4, 1>, Heading(EyeBearing - 35, 8))
    object { Figure() Facing(<-1.1, 0, -15>, <1, 0, 20>) }
}
