// At the last pole he saws at the ropes with a sharp stone, his back to the sleepers, and one of them stirs. In the
// second frame the ropes have parted: the one in the sack steps free, rubbing her wrists, and he turns to the next.
// Frames: 2
#include "kit/kit.inc"
#include "sets/ritual.inc"

#declare Pole = RitualPoles[3];
#declare Flint = prism {
    -0.01, 0.01, 5, <0, -0.02>, <0.035, 0.05>, <0, 0.15>, <-0.03, 0.06>, <0, -0.02> rotate z * 90
    Worn(Bone, Pewter, 0.4, 0.04)
}

Camera(Pole + <1.5, 1.5, -2.35>, Pole + <-0.75, 1.0, -0.3>, 60)
RitualNight(-60)
RitualGround() Horizon() RitualSite()
Lamp(Pole + <0.4, 1.6, -1.2>, <0.5, 0.36, 0.22>, 2)
object { RitualPole translate Pole }
Featured(object { RitualStake(1) translate RitualPoles[1] })

// The sleeper behind him lifts a hand and groans.
RitualSleeper(4) Lie() Look(-30, 10) Mood(<0.15, 16, 0, -0.5, 0.6>) Stretch(Right, 20, 50, Spread)
Actor(Pole + <-1.5, 0, -2.0>, Pole + <-3.2, 0, -1.2>)
RitualSleeper(7) Lie() Look(20, -20) Actor(Pole + <-3.2, 0, 0.6>, Pole + <-4.6, 0, -0.6>)

RitualSacked()
#if (Frame = 1)
    Bound() Actor(Pole + <0.12, 0, -0.18>, Pole + <1, 0, -3>)
#else
    Walk(0.4) Lean(8, 0, 0) BothHands(<0.06, 0.4, 0.26>, Relaxed, <1, -1, 0>) Look(-30, -8)
    Actor(Pole + <0.15, 0, -0.6>, Pole + <0.6, 0, -3>)
    // The cut ropes, fallen round the foot of the pole.
    #for (_n, 0, 3)
        #declare From = Pole + vrotate(<0.16, 0.02, 0>, y * (_n * 80 + 20));
        object { Wire(From, From + vrotate(<0.5, 0.02, 0>, y * (_n * 80 + 50)), -0.05, 0.018) Paint(Straw) }
    #end
#end

RobedHero() RitualUnhooded()
#if (Frame = 1)
    Lean(14, 0, 0) Look(-28, -12) Glance(Right) Mood(Worried)
    Hand(Right, <0.12, 1.0, 0.4>, Fist) Wield(Right, Flint) Hand(Left, <-0.06, 1.05, 0.44>, Fist)
    Actor(Pole + <-0.52, 0, -0.32>, Pole + <0.3, 0, -0.15>)
#else
    Walk(0.6) Lean(6, 0, 0) Look(10, 0) Mood(Worried)
    Hand(Right, OnTrunk(<0.24, 0.15, 0.2>), Fist) Wield(Right, Flint)
    Actor(Pole + <-0.7, 0, -0.5>, RitualPoles[1] + <0, 0, -0.4>)
#end
