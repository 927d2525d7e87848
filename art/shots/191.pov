// The priest blinks. The lids come in from the sides.
#include "kit/kit.inc"
#include "sets/standoff-eyes.inc"

// The beating has split the skin in two places: fresh blood, and in the middle of each cut a glint of scale.
#macro EyesSkin()
    #local _pale = Mix(Bone, Peach, 0.45);
    #local _skin = pigment {
        function { min(0.99, EyesWrinkles(abs(x), y)) }
        color_map { [0.45 color _pale] [0.45 color Clay * 0.8] }
    }
    #local _rims = pigment {
        function { min(0.99, EyesAlmond(abs(x), y) / 3) }
        pigment_map {
            [0.36 color Wine] [0.36 color Rose] [0.43 color Rose] [0.43 color Clay] [0.56 color Clay] [0.66 _skin]
        }
    }
    #local _scales = pigment {
        crackle scale <0.07, 0.055, 50>
        color_map { [0.14 color Ink] [0.14 color Pine] [0.5 color Pine] [0.5 color Moss] }
    }
    height_field {
        function 560, 420 { max(0, EyesRelief(x * 3.2 - 1.6, 1.2 - y * 2.4) / 1.2) } smooth
        translate <-0.5, 0, -0.5> scale <3.2, 1.2, 2.4> rotate x * -90
        texture {
            pigment {
                function { min(0.99, max(0, EyesTear(x, y)) / 2) }
                pigment_map {
                    [0.2 _scales] [0.2 color Wine] [0.3 color Wine] [0.3 color Blood] [0.57 color Blood] [0.57 _rims]
                }
            }
            finish { brilliance 1.1 }
        }
    }
#end

// The lids: two folds of pale, greenish, wet skin that slide in from the corners, edged in red where they meet
// the eye, `_gap` apart.
#macro EyesLids(_gap)
    #local _opening = cylinder { -z, z, 1 scale <_gap / 2, 0.4, 1> }
    #local _skin = pigment {
        function {
            min(0.99, (abs(x) - _gap / 2) / 0.5 + pow(abs(cos((abs(x) + y * y * 1.3 - _gap / 2) * 14)), 16) * 0.5)
        }
        color_map {
            [0 color Mix(Bone, Leaf, 0.25)] [0.55 color Mix(Bone, Leaf, 0.25)] [0.55 color Mix(Ash, Leaf, 0.3)]
        }
    }
    Daub(_skin, object { _opening scale <1 + 0.1 / _gap, 1.05, 1> }, Blood)
    difference {
        Ellipsoid(<0, 0, 0>, <0.58, 0.5, 0.245>)
        object { _opening Paint(Wine) }
        texture { pigment { _skin } finish { specular 0.6 roughness 0.01 emission 0.05 } }
    }
#end

TiltedCamera(<0, 0, -9>, <0, 0, 0>, 18.6, 4)
Shade(<0.2, 0.15, 0.27>)
Sunlight(<0.95, 0.82, 0.62>, Heading(232, 24))
Fill(<0.12, 0.1, 0.12>, Heading(100, -25))
// Halfway through the blink: the lids nearly meet over the slits.
EyesSkin()
Reseed(191)
#for (_side, Left, Right, 2)
    union { EyesBall() EyesLids(0.25 - _side * 0.05) translate <_side * 0.7, 0, -0.17> }
    object { EyesBrow() scale <_side, 1, 1> }
#end
object { EyesFly rotate z * 35 translate <0.98, -0.4, -0.56> }
