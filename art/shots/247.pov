// At the poles: he sets a sharp stone to the ropes, and in the second frame they part.
// Frames: 2
#include "kit/kit.inc"
#include "sets/ritual.inc"

#declare Pole = RitualPoles[3];
#declare Flint = prism {
    -0.012, 0.012, 5, <0, -0.03>, <0.05, 0.08>, <0, 0.24>, <-0.045, 0.1>, <0, -0.03> rotate z * 90
    Worn(Bone, Pewter, 0.4, 0.04)
}

Camera(Pole + <0.1, 1.35, -2.4>, Pole + <-0.25, 1.27, 0>, 54)
RitualNight(-60)
RitualGround() Horizon() RitualSite()
Lamp(Pole + <0, 1.6, -1.6>, <0.3, 0.22, 0.14>, 1.6)
object { RitualPole translate Pole }
Featured(object { RitualStake(1) translate Pole + <-2.1, 0, 1.9> })

RitualSacked()
#if (Frame = 1)
    Bound() Actor(Pole + <0.12, 0, -0.18>, Pole + <2, 0, -3>)
#else
    Walk(0.6) Lean(12, 0, 0) BothHands(<0.12, 0.52, 0.18>, Relaxed, <1, -1, 0>)
    Actor(Pole + <0.4, 0, -0.3>, Pole + <2, 0, -3>)
    #for (_n, 0, 3)
        #declare Tip = Pole + <(mod(_n, 2) * 2 - 1) * 0.2 + 0.03, 0.95 - _n * 0.07, -0.2>;
        object { Wire(Pole + <0, 1.2 - _n * 0.04, -0.12>, Tip, -0.08, 0.018) Glow(Sand) }
    #end
#end

RobedHero() RitualUnhooded() Lean(22 - Frame * 10, 0, 0) Look(20, 4) Mood((Frame = 1 ? Worried : Grinning))
Hand(Right, (Frame = 1 ? <0.16, 1.1, 0.34> : <0.36, 1.25, 0.2>), Fist) Wield(Right, Flint)
Hand(Left, <-0.12, 1.2, 0.52>, Fist) Actor(Pole + <-0.7, 0, -0.1>, Pole + <2, 0, -1>)
