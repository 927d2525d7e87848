// Main street on the third afternoon, from low in the road: the long shadows of the late sun across the
// asphalt, the whole street beyond with the tent up behind the bar, and the hero walking out of the picture.
#include "kit/kit.inc"
#include "sets/tent.inc"

#declare CloudDrift = 2;
#declare SunElevations[Afternoon] = 13;
Camera(<-0.8, 0.62, -31.8>, <2.4, 4.3, 3>, 64)
Outdoors(Afternoon, 292)
Town() Tent(TentUp)

Hero() Walk(-0.6) Look(-24, -4) Mood(Calm) Actor(<1.1, 0, -28.7>, <-2, 0, -40>)
TentGarland(InView(-0.05, -0.06, 15), InView(1.05, -0.02, 15))
