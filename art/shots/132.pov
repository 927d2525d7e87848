// The magician at home, with a padlock in one hand and a bent pin in the other.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<-0.1, 1.55, -1.9>, <0, 1.53, 0.4>, 49)
TrailerMagicianRoom()

Magician() Lean(6, 8, -4) Look(-4, 2) CockHead(6) Glance(0.6)
Hand(Right, <0.3, 1.36, 0.24>, Fist) Hold(Right, object { TrailerPadlock(Amber) translate <0, -0.02, 0.03> })
Hand(Left, <-0.32, 1.3, 0.28>, Fist)
Hold(Left, union { cylinder { 0, y * 0.2, 0.007 } cylinder { y * 0.2, <0.035, 0.22, 0>, 0.007 } Glow(Ice) })
Actor(<0.12, 0, 0.3>, <-0.1, 0, -2>)
