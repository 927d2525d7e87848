// From far behind him and low: he has looked back, and cannot move. The ruins are a black shape against the green
// that comes up out of the hole behind them, and he is a small one in their lit door. Out of the hole it stands, many
// times as tall as the gable and still coming, its lower body lost in the green. It rises almost straight, far over the
// ruins, and there it folds back on itself at a joint that bends the wrong way, so that its head hangs down at him from
// high up. The flash behind it lights only the cloud and one edge of it; its eye is the one warm thing in the night.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/creature.inc"

Camera(<-0.5, 0.8, -33>, <3.5, 27, 46>, 72)
#declare CloudColors[Storm][0] = Pitch;
#declare CloudColors[Storm][1] = Ink;
#declare CloudColors[Storm][2] = Ink;
#declare SunColors[Storm] = SunColors[Storm] * 0.1;
RitualStorm(30)

// The cloud behind its neck, lit from inside: pale at the heart, but never as pale as the eye is bright.
#macro Afterglow(_across, _down, _radius)
    #local _billows = function(x, y) { f_noise3d(x * 3.2, y * 4.5, 11) * 0.65 + f_noise3d(x * 11, y * 12, 4) * 0.35 }
    #local _light = function(x, y) { 1.15 - sqrt(x * x + y * y * 1.6) * 1.2 + (_billows(x, y) - 0.5) * 1.1 }
    disc {
        0, z, 1.3
        pigment {
            function { max(0, min(0.99, _light(x, y))) }
            color_map {
                [0.22 rgbt 1] [0.22 color Pitch] [0.36 color Pitch] [0.36 color Midnight] [0.52 color Midnight]
                [0.52 color Navy] [0.7 color Navy] [0.7 color Denim] [0.88 color Denim] [0.88 color Cobalt]
            }
        }
        finish { ambient 0 diffuse 0 emission 1 }
        scale <1.5, 1, 1> * _radius * EyePixel * 1400 Billboard(InView(_across, _down, 1400)) Airy()
    }
#end
Afterglow(0.5, 0.3, 85) Afterglow(0.74, 0.4, 40) Afterglow(0.67, 0.15, 30)

// The green that stands over the hole, like a dawn on the wrong side: brightest at the ground, and gone above the
// gable. It runs wider than the picture, so that its top is level.
#macro Upglow(_where, _width, _height, _strength)
    #local _ragged = function(x, y) { (f_noise3d(x * 9, y * 3, 0) - 0.5) * 0.35 }
    disc {
        0, z, 1
        texture {
            pigment {
                function { max(0, min(0.99, pow(1 - min(max(y + _ragged(x, y), 0), 1), 1.6) * (1 - x * x))) }
                color_map {
                    // A clean top edge: a slow fade into the black sky would only be dithered.
                    [0.16 color Pine transmit 1] [0.16 color Pine transmit 1 - _strength * 0.3]
                    [0.3 color Forest transmit 1 - _strength * 0.35]
                    [0.55 color Moss transmit 1 - _strength * 0.6] [0.75 color Leaf transmit 1 - _strength * 0.85]
                    [0.9 color Lime transmit 1 - _strength] [0.99 color Venom transmit 1 - _strength]
                }
            }
            finish { ambient 0 diffuse 0 emission 1 }
        }
        scale <_width, _height, 1> Billboard(_where) Airy()
    }
#end

#declare Hole = <22, 0, 31>;
// The court is bare and black, but for the green that comes out of the door and the arches and lies on it.
disc { 0, y, 3000, 7 hollow Paint(RitualEarth * 0.45) translate Hole }
RitualPit(Hole, 7)
Lamp(<0, 0.4, 8.5>, <0.35, 1.1, 0.4>, 16)
Upglow(<2, 0, 12>, 75, 15, 0.95)
// Where it comes up, the green is thickest, and its lower body is lost in it.
Upglow(Hole - z * 6, 16, 14, 1)
// In the door it is brightest, and it comes out through the door into the air, as far as him.
disc { <0, 2, 9.8>, z, 3 Glow(Venom) Airy() }
cone { <0, 1.6, 9.4>, 1.5, <-0.4, 1, -16>, 2.2 Beam(<0.3, 0.9, 0.4> * 0.005) }
// The ruins are black against it, with the green on their edges.
light_group {
    Fill(<0.08, 0.3, 0.1>, Heading(EyeBearing, 4))
    Ruins()
}

// Against the sky it is nearly black: only its wet edge takes the flash. Its gums are black too, and its teeth are
// cold, so that nothing warm is left on it but the eye.
#declare CreatureLegs = false;
#declare CreatureSpines = true;
#declare Slick = finish { ambient 0.25 diffuse 0.8 specular 0.5 roughness 0.015 }
#declare CreatureHide = texture {
    pigment { crackle scale 0.2 color_map { [0.07 color Ink] [0.07 color Pine] } }
    normal { crackle 0.35 scale 0.2 }
    finish { Slick }
}
#declare CreatureFlesh = texture { pigment { color Ink } finish { ambient 0 diffuse 0.3 specular 0.4 roughness 0.02 } }
#declare CreatureIvory = texture {
    pigment { color Denim } finish { ambient 0 diffuse 0.5 specular 0.6 roughness 0.01 }
}
#declare CreaturePlate = texture { pigment { color Pine } finish { Slick } }
#declare CreatureBelly = texture { pigment { color Forest } finish { Slick } }
#declare Root = <24, -14, 34>;
#declare Fold = <19.4, 43.8, 25.6>;
#declare Nape = <0.3, 25, 14.8>;
#declare Gaze = <-0.15, -0.8, -0.55>;
// The joint where it folds back on itself, coming in along `_in` and going on along `_out`: swollen, drawn out to a
// point on the outside of the fold, and with a spur on the point.
#macro WrongKnee(_at, _size, _in, _out)
    #local _point = vnormalize(vnormalize(_in) - vnormalize(_out));
    union {
        sphere { _at, _size }
        cone { _at, _size * 0.85, _at + _point * _size * 2, _size * 0.15 }
        cone {
            _at + _point * _size * 1.5, _size * 0.3, _at + _point * _size * 1.9 + <1.6, 0.2, 0> * _size, 0
            texture { CreaturePlate }
        }
        texture { CreatureHide scale 3 }
    }
#end
// Green from the hole below it, the flash on one edge only, so that it stays one solid black, and next to nothing in
// front.
light_group {
    Lamp(<18, 4, 11>, <0.6, 1.0, 0.55>, 16)
    Fill(<3, 3.2, 7.5> * 6, Heading(EyeBearing + 58, 30))
    Fill(<0.1, 0.1, 0.2>, Heading(EyeBearing + 150, 40))
    union {
        // Up out of the hole with its spined back to the flash, far over the ruins, and there it folds back on itself
        // like a knee the wrong way.
        CreatureBody(Root, Mix(Root, Fold, 0.33) + x * 2, Mix(Root, Fold, 0.66) - x * 4, Fold, 5.6, x * 0.5 - z)
        WrongKnee(Fold, 5.6, Fold - Root, Nape - Fold)
        CreatureBody(Fold, Mix(Fold, Nape, 0.33) + <1, 2, 0>, Mix(Fold, Nape, 0.66) + <1, 2, 0>, Nape, 4.4, y)
        // The head hangs over him, the jaws shut.
        CreatureHead(Nape, Gaze, -12, 5.5, 0, 0.95, 0.12)
    }
}

// His back is to us, black against the green in the door. He stopped short in his run: one foot is still behind him,
// and his hands are open and away from him.
RobedHero() RitualUnhooded() Stand() Lean(-5, 8, 0) Look(4, 30) Mood(Afraid)
Foot(Left, <-0.17, 0, 0.1>) Foot(Right, <0.16, 0.03, -0.3>)
Hand(Left, OnTrunk(<-0.4, -0.3, 0.06>), Spread) Hand(Right, OnTrunk(<0.42, -0.26, 0.08>), Spread)
light_group {
    Fill(<0.15, 0.45, 0.2>, Heading(EyeBearing + 55, 8))
    Fill(<0.15, 0.45, 0.2>, Heading(EyeBearing - 55, 8))
    object { Figure() Facing(<-0.4, 0, -17>, <0, 0, 9>) }
}
