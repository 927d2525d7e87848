// The chanting has stopped. The ground splits, and the poles begin to lean.
#include "kit/kit.inc"
#include "sets/ritual.inc"

TiltedCamera(<-0.9, 3.9, -2.3>, <0.3, 0.6, 1.9>, 70, 5)
RitualStorm(-60)
RitualSinkhole(<0.4, 0, 0.9>, 1.7, 7) RitualSite()
Lamp(<0, 1.8, 1.2>, <0.4, 0.3, 0.2>, 2.4)
#for (_pole, 0, 3)
    Featured(object { RitualStake(_pole) rotate <7, 0, (_pole - 1.6) * 12> translate RitualPoles[_pole] - y * 0.1 })
#end

// Two of the crowd, who know where to stand.
RitualCultist(1) Look(0, -14) Actor(<-2.3, 0, -0.2>, <0.4, 0, 0.9>)
RitualCultist(4) Look(0, -14) Actor(<2.7, 0, -0.6>, <0, 0, 0>)
