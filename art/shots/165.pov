// Main street on the last day, swept, and hung with plum banners. The locals stop to watch.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare CloudDrift = 6;
#declare Cloudiness = 0.6;
Camera(<1.6, 2.3, -32>, <0, 4.9, 3>, 50)
Outdoors(Morning, 150)
Town()

Reseed(165)
TownBanners(InView(0.55, -0.1, 15), InView(1.06, 0.1, 13), 4)
TownBanners(vtransform(<0.6, 9.6, 0.2>, TownMotelSignFrame), InView(0.55, -0.08, 22), 5)

#declare Broom = union {
    cylinder { y * -0.7, y * 0.5, 0.03 Paint(Umber) } cone { y * -0.65, 0.06, y * -1.1, 0.2 Paint(Cream) }
    rotate z * 22
}
#declare Places = array[3] { <0.12, 0.99, 0>, <0.29, 0.88, 0>, <0.83, 1, 0> }
#for (Index, 0, 2)
    Local(Index * 4 + 3) Lean(6, 0, 4) FoldHands() Hold(Right, Broom) CockHead(8)
    Actor(TownUnder(Places[Index].x, Places[Index].y), Eye)
#end
Hero() Look(60, 4) Mood(Worried) Actor(TownUnder(0.47, 1.1), <8, 0, 20>)
