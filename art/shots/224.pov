// A hood holds the cup to his shut lips, and a hand gently pinches his nose.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<0.05, 1.4, -5.75>, <0.05, 1.42, -4>, 46)
RitualNight(50)
RitualGround() RitualSite()

Hero() Hips(y * 0.76) Lean(-10, 0, 0) Look(6, 4) Mood(<0.9, 10, 0.002, -0.45, 0>) Glance(Left)
Actor(<-0.22, 0, -4.1>, <0.8, 0, -6>)
RitualCultist(5) Hips(y * 0.8) Lean(14, 0, 0) RestArms() Look(-20, 0) Glance(Right)
RitualTouch(Left, <-0.04, 1.15, -4.4>, Fist, <0.5, 0, -4.02>, <-1, 0, -4.8>) Hold(Left, RitualCup)
Actor(<0.5, 0, -4.02>, <-1, 0, -4.8>)
RitualFumes(<0.03, 1.34, -4.38>, <-0.05, 0.35, 0>, 1)
RitualCultist(1) #declare Stature = 1.05; Lean(8, 0, 0) Look(0, -8)
RitualTouch(Right, <-0.34, 1.37, -4.3>, Pinch, <-0.6, 0, -3.85>, <0.4, 0, -6>) Elbow(Right, x * 0.5 - y)
Actor(<-0.6, 0, -3.85>, <0.4, 0, -6>)
#for (_n, -2, 3) RitualCultist(_n + 9) Actor(<_n * 0.62 + 0.05, 0.1, -2 + mod(_n, 2) * 0.3>, <0, 0, -6>) #end
Lamp(<-1.2, 1.6, -5.2>, RitualFlamelight * 0.3, 1.3) Lamp(<0.2, 2.6, -2.8>, RitualFlamelight, 1.3)
