// Months ago, in the newsroom: the pins in his map make a ring around one town.
#include "kit/kit.inc"
#include "sets/motel-safe.inc"

Camera(<0.1, 1.5, -2.4>, <0, 1.42, 0>, 58)
Shade(<0.08, 0.09, 0.2>)
#declare FaceLight = <0.55, 0.45, 0.35>;
Spot(<-0.75, 1.25, -0.95>, <-0.15, 1.65, 0>, <0.9, 0.78, 0.55>, 1.35, 55)

// The wall and its corkboard.
box { <-3, 0, 0.02>, <3, 3, 0.1> Bricks(Slate, Charcoal) }
MotelFrame(<-1.1, 1, 0>, <0.95, 2.15, 0>, 0.04, Walnut)
box { <-1.1, 1, 0>, <0.95, 2.15, 0.02> Paint(Sienna) }

// Oklahoma, with its panhandle.
#declare Town = <-0.03, 1.59, -0.02>;
MotelPatch(-0.8, 1.27, 0.42, 1.95, 2, Petrol)
prism {
    -0.005, 0, 12, <-0.74, -1.88>, <0.3, -1.88>, <0.35, -1.66>, <0.35, -1.35>, <0.22, -1.39>, <0.06, -1.35>,
    <-0.1, -1.4>, <-0.24, -1.42>, <-0.37, -1.49>, <-0.37, -1.79>, <-0.74, -1.79>, <-0.74, -1.88>
    rotate x * 90 Paint(Straw)
}
object { Lettering("OKLAHOMA", SansFont, 0.058) scale <1, 1, 0.2> translate <-0.03, 1.825, -0.005> Paint(Umber) }
object { Star(0.04) translate Town Paint(Ink) }

#for (Turn, 0, 330, 30) sphere { Town + vrotate(y * 0.16, z * Turn), 0.021 Gloss(Scarlet) } #end

// The missing, each on a thread.
#declare Missing = array[9] {
    <-0.95, 1.95>, <-0.96, 1.62>, <-0.62, 1.5>, <-0.9, 1.25>, <-0.58, 1.2>, <-0.08, 1.15>, <0.25, 1.2>, <0.55, 1.98>,
    <0.82, 1.9>
}
#for (Who, 0, 8)
    #declare Pin = <Missing[Who].u, Missing[Who].v + 0.1, -0.025>;
    union {
        MotelPatch(-0.1, -0.13, 0.1, 0.1, 1, Cream)
        object { SafeMugshot(Who) scale <1.65, 1.65, 1> translate z * -0.001 }
        rotate z * 9 * sin(Who * 2.2) translate Pin + <0, -0.1, 0.012>
    }
    union { sphere { Pin, 0.016 } cylinder { Pin, Town + vnormalize(Pin - Town) * 0.16, 0.005 } Paint(Blood) no_shadow }
#end

// His desk.
Lamp(<-0.5, 1.3, -1.3>, <0.6, 0.5, 0.35>, 0.6)
box { <-1.4, 0, -0.9>, <0.3, 0.85, -0.3> Paint(Walnut) }
union {
    object { Cushion(<-0.2, 0, -0.12>, <0.2, 0.13, 0.12>, 0.3) Gloss(Teal) }
    box { <-0.17, 0, -0.2>, <0.17, 0.06, 0> Tiles(Bone, Ink, 0.03) }
    cylinder { <-0.26, 0.15, 0.05>, <0.26, 0.15, 0.05>, 0.028 Paint(Ink) }
    object { SafeLetter scale 0.8 rotate x * 12 translate <0, 0.24, 0.08> }
    rotate y * -15 translate <-0.35, 0.85, -0.7>
}
union {
    cylinder { <-0.95, 0.85, -0.9>, <-0.9, 1.15, -1>, 0.012 }
    cone { <-0.86, 1.16, -1.03>, 0.03, <-0.74, 1.26, -0.92>, 0.1 }
    Gloss(Forest) no_shadow
}

Hero() Lean(4, 0, 0) Look(-18, 2) Glance(Right) Mood(Stern)
Hand(Right, <0.3, 1.42, 0.3>, Pointing) Hand(Left, <-0.15, 1.15, 0.25>, Fist) Hold(Left, Mug(Amber))
Actor(<0.72, 0, -0.5>, <-1, 0, -1.2>)
