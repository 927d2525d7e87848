// Lightning finds his pole, and the ropes go up in flames.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<2.3, 1.1, 0.1>, <0.9, 1.8, 2.9>, 62, -8)
RitualStorm(-20) StormEye(0.8, 0.02, 120)
RitualGround() object { Ruins() translate <-4, 0, 16> }
#for (_pole, 0, 2) Featured(object { RitualStake(_pole) translate RitualPoles[_pole] }) #end

#declare Strike = RitualPoles[2] + <0.12, 2.1, -0.14>;
Reseed(8) Lightning(InView(0.92, -0.1, 3.4), Strike, 4)
#for (_turn, 0, 340, 24)
    cone { 0, 0.035, y * Between(0.2, 0.55), 0 rotate z * _turn Billboard(Strike) Glow(Chalk) Airy() }
#end
Lamp(Strike + <0.3, 0, -0.5>, <0.4, 0.5, 0.7>, 1)
RitualFlame(RitualPoles[2] + <0.14, 0.85, -0.08>, 0.85)

// He pitches forward, and leaves the rope burning on the pole.
#declare Place = RitualHeroPlace + <-0.3, 0, -0.55>;
Hero() Run(Right) Lean(10, 0, 0) Mood(Afraid) Look(-18, 4) Glance(Left)
Stretch(Right, 55, 25, Spread) Hand(Left, <-0.3, 1.55, 0.25>, Spread)
#declare HairStyle = Wild;
Actor(Place, <1.2, 0, 0>)
#for (_n, 0, 1)
    #declare Tip = RitualPoles[2] + <0.45 + _n * 0.25, 1.3 - _n * 0.35, -0.1>;
    object { Wire(RitualPoles[2] + y * 1.1, Tip, 0.12, 0.02) Glow(Sand) } RitualFlame(Tip, 0.25)
#end
