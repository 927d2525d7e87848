// At the police station of the next town, the sheriff tells the hero that he has been murdered. Over the hero's
// shoulder: the sheriff has taken his hat off to say it.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-3.45, 1.5, -8.3>, <-1.65, 1.78, -5.1>, 56)
FirstLight()
#declare SunElevations[Dawn] = 4;
Outdoors(Dawn, 118)
PoliceStreet()
object { PoliceCar(false) Facing(<2.3, 0, -4.2>, <-9, 0, -4.8>) }
Sheriff() Bareheaded() Hand(Right, <0.08, 0.96, 0.3>, Fist) Hold(Right, Stetson(Walnut, Peat))
Hand(Left, <-0.12, 1.0, 0.3>, Relaxed) Lean(6, 0, 0) Look(4, -6) Mood(Talking)
Actor(<-1.7, 0, -5.05>, <-3.2, 0, -7>)
Hero() Lean(-4, 0, 0) Hand(Right, <0.12, 1.2, 0.22>, Spread) Look(-6, 2) Mood(Afraid)
Actor(<-3.05, 0, -6.75>, <-1.7, 0, -5.05>)
