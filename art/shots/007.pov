// The lonely cactus, with the warehouse far off to the left and the road to the right.
#include "kit/kit.inc"
#include "sets/warehouse.inc"

Camera(<-0.2, 1.3, -5.4>, <0.1, 1.45, 0>, 60)
DesertLight(Dawn, 108, 11) DesertSky(8, 0.85, 0.47)
DesertFloor(DesertDust, 0.9) DesertSkyline(2.2) Scrub(<-30, 0, 1>, <6, 0, 50>, 200)

// Woodpeckers have given it something like a face.
Reseed(4)
Featured(union {
    object { Saguaro(3.2, Leaf) scale <1.15, 1, 1.15> }
    BothSides(object { Ellipsoid(<0.1, 2.45, -0.22>, <0.045, 0.07, 0.04>) Glow(Pine) })
    object { Ellipsoid(<0, 2.24, -0.245>, <0.085, 0.022, 0.03>) Glow(Pine) }
    object { Star(0.17) rotate x * 20 translate <0.14, 3.14, -0.17> Paint(Chalk) }
    sphere { <0.14, 3.14, -0.2>, 0.05 Glow(Amber) }
    rotate y * 22 translate <0.65, 0, 0.3>
})
object { Rock(0.7, Sienna) translate <1.2, 0, 0.3> }
object { DesertSkull rotate y * 25 translate <1.35, 0, -0.6> }
object { DesertAgave(0.9, Pine) translate <-1.75, 0, -2.1> }
object { Tuft(0.5, Khaki) translate <0.35, 0, 0> }

object { WarehouseOutside() rotate y * -48 translate <-15, 0, 36> }
object { Highway rotate y * 20 translate <7.2, 0, 0> }
TelephoneLine(<21, 0, 31>, Heading(20, 0) * 24, 10)

Hero() HandsInPockets() Lean(-4, 0, 0) Look(-14, 18) Glance(-1) Mood(Worried) Actor(<-0.75, 0, -0.9>, <1.2, 0, -3.2>)
