// An old photograph of the congregation. One pair of eyes has kept its color.
#include "kit/kit.inc"
#include "sets/motel-safe.inc"

TiltedCamera(<0, 1.45, -6.2>, <0, 1.4, 0>, 46, 4)
// The print is brown with age, so all that it shows is painted in browns.
Shade(<0.34, 0.27, 0.2>)
Sunlight(<0.75, 0.66, 0.5>, Heading(215, 30))
plane { y, 0 hollow Paint(Ochre) }
box { <-5, 0, 1.6>, <5, 5, 1.7> Planks(Straw, 0.22) }
object { Sigil(0.42) translate <0, 2.45, 1.5> Paint(Umber) }
BothSides(union {
    box { <1.4, 1.7, 1.55>, <2, 2.6, 1.6> } cylinder { <1.7, 2.6, 1.55>, <1.7, 2.6, 1.6>, 0.3 } Paint(Umber)
})
box { <-4, 0, 0.5>, <4, 0.25, 1.6> Paint(Sienna) }

// One of the congregation, in sepia.
#macro Worshiper(_number)
    Local(_number) Robed(false) FoldHands() Mood(Calm + <0.4, -10, 0, 0, 0>)
    #declare TopColor = Walnut;
    #declare ShirtColor = Umber;
    #declare LegColor = Umber;
    #declare SkinColor = Straw;
    #declare Whiskers = Shaven;
    #declare ReptileEyes = false;
    Wear(Hood(Walnut, false))
#end

#for (Place, -3, 3)
    Worshiper(Place + 3) object { Figure() Facing(<Place * 0.62, 0.25, 0.8>, Eye) }
#end
#for (Place, -2, 2)
    #if (Place = 0)
        Priest() Mood(Sly + <0.5, 0, 0, 0, 0>)
        #declare TopColor = Peat;
        #declare SkinColor = Straw;
        #declare ReptileEyes = true;
    #else
        Worshiper(Place + 12) Kneel() FoldHands()
    #end
    object { Figure() Facing(<Place * 0.66, -0.1, -0.9 - (Place = 0) * 0.7>, Eye) }
#end

// The print's white border, the papers that it lies on, and his thumb.
#declare Print = union {
    difference {
        box { <-0.38, -0.255, 0>, <0.38, 0.255, 0.002> } box { <-0.355, -0.23, -1>, <0.355, 0.23, 1> }
        Glow(Cream)
    }
    difference {
        union {
            box { <-0.6, -0.4, 0.05>, <0.6, 0.4, 0.06> Paint(Eggplant) }
            #for (Sheet, 0, 6)
                object {
                    SafePaper(Sheet) scale 1.3 rotate z * Sheet * 40
                    translate vrotate(<0.42, 0, 0.04 - Sheet * 0.004>, z * Sheet * 52)
                }
            #end
        }
        box { <-0.375, -0.25, -1>, <0.375, 0.25, 1> }
    }
    object { Limb(<0.45, -0.3, -0.02>, 0.05, <0.35, -0.19, -0.02>, 0.032) Paint(Peach) }
}
object { Print rotate z * 4 Billboard(InView(0.5, 0.5, 1)) no_shadow }
