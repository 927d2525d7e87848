// Main street on the last day, swept, and hung with plum banners. Past a local who has stopped sweeping to
// watch him, the hero stands at the edge of the road; two more lean on their brooms.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare CloudDrift = 6;
#declare Cloudiness = 0.6;
Camera(<-3.3, 1.35, -32.6>, <0.4, 4.4, 3>, 58)
Outdoors(Morning, 150)
Town()

Reseed(165)
TownBanners(InView(0.45, -0.1, 15), InView(1.06, 0.12, 13), 4)
TownBanners(vtransform(<0.6, 9.6, 0.2>, TownMotelSignFrame), InView(0.45, -0.08, 22), 5)

#declare Broom = union {
    cylinder { y * -0.7, y * 0.5, 0.03 Paint(Umber) } cone { y * -0.65, 0.06, y * -1.1, 0.2 Paint(Cream) }
    rotate z * 22
}
#declare HeroPlace = <-4.45, 0, -25.6>;
// The nearest, big at the right, her broom still.
Local(3) Lean(8, 0, 4) FoldHands() Hold(Right, Broom) CockHead(8) Look(10, -2)
Actor(<-2.05, 0, -30.2>, HeroPlace)
#declare Places = array[2] { <-1.2, 0, -19>, <4.6, 0, -17.5> }
#for (Index, 0, 1)
    Local(Index * 4 + 7) Lean(6, 0, 4) FoldHands() Hold(Right, Broom) CockHead(8)
    Actor(Places[Index], HeroPlace)
#end
Hero() Look(30, 2) Mood(Worried) Actor(HeroPlace, <2, 0, -30>)
