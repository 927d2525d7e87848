// Close on the open safe by lamplight: the bundles of clippings, and his hand drawing out one with his own notes on
// it. Nothing here tells the hour, since the safe may be opened at any.
#include "kit/kit.inc"
#include "sets/motel-room.inc"

#declare SafePlace = Facing(<-0.75, 0, 0.2>, <-0.4, 0, -2>);
#declare Mouth = vtransform(<0, 0.3, 0.2>, SafePlace);
Camera(vtransform(<0.12, 0.82, 1.3>, SafePlace), vtransform(<-0.02, 0.22, 0.15>, SafePlace), 54)
#declare Hour = Night;
Shade(<0.07, 0.06, 0.12>)
#declare FaceLight = <0.36, 0.3, 0.24>;
#declare RimLight = <0.3, 0.25, 0.2>;
Spot(vtransform(<0.5, 1.5, 1.0>, SafePlace), Mouth + y * -0.2, <1.0, 0.78, 0.5>, 1.6, 38)
Room(false)
Featured(object { Safe(true) transform { SafePlace } })

// What has already spilled out, on the carpet before it.
Reseed(201)
#for (Sheet, 0, 9)
    object {
        SafePaper(Sheet) rotate <90, Between(-60, 60), 0>
        translate <Between(-0.32, 0.3), 0.005 + Sheet * 0.002, Between(0.3, 0.75)> transform { SafePlace }
    }
#end

// His hand, lifting out a clipping: his own pen has ringed the face and filled the margins.
#declare Note = union {
    SafePaper(0)
    #for (Line, 0, 1)
        object {
            Wire(<-0.085, -0.125 - Line * 0.008, -0.003>, <0.08, -0.122 - Line * 0.008, -0.003>, 0.006, 0.0035)
            Paint(Denim)
        }
    #end
    #for (Line, 0, 4)
        object {
            Wire(<0.092, 0.07 - Line * 0.04, -0.003>, <0.094, 0.045 - Line * 0.04, -0.003>, -0.004, 0.0035)
            Paint(Denim)
        }
    #end
    torus { 0.03, 0.003 rotate x * 90 scale <1.3, 1, 1> translate <-0.032, 0.008, -0.003> Paint(Denim) }
}
object { Note rotate <35, 180, -12> translate <0.1, 0.42, 0.52> transform { SafePlace } }
object { SafeHand(Fist) Along(<-0.1, 0.12, -0.12>) translate <0.24, 0.27, 0.66> transform { SafePlace } }
