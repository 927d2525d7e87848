// The bartender leans in over the glass he is wiping, and keeps his voice down.
#include "kit/kit.inc"
#include "sets/bar.inc"

Camera(<1.15, 1.5, -1.35>, <0.25, 1.47, 0.9>, 42)
Bar(Night) BarPendant(<0.9, 2.2, 0.1>, 0.9)
#declare RimLight = <0.2, 0.5, 0.5>;
object { BarEggs() translate <1.05, BarTop, 0.35> }

Bartender() Lean(20, 0, 0) Look(10, 14) Mood(Stern + <0.1, 0, 0, 0, 0.3>) Glance(Left)
Hand(Left, <-0.15, 1.1, 0.42>, Fist) Hold(Left, BarGlass())
Hand(Right, <0.06, 1.21, 0.45>, Fist) Hold(Right, BarRag())
Actor(<0.48, 0.1, 0.88>, <0.9, 0, -1>)
Hero() BarPerch() Look(55, 10) Mood(Worried) Actor(<0.15, -0.02, -0.35>, <0.3, 0, 1>)
