// The chanting has stopped. Around each pole the sand runs down, as in an hourglass, and the poles begin to lean.
#include "kit/kit.inc"
#include "sets/ritual.inc"
#include "sets/funnels.inc"

TiltedCamera(<-0.4, 5.4, -1.4>, <0.3, 0, 3.2>, 60, 4)
RitualStorm(-60)
FunnelGround(0.8, 0.55) RitualSite()
Lamp(<0, 2.4, 1.6>, <0.5, 0.38, 0.26>, 3.4)
#for (_pole, 0, 3)
    Featured(object {
        RitualStake(_pole) rotate <7, 0, (_pole - 1.6) * 5> translate RitualPoles[_pole] - y * (0.15 + mod(_pole, 2) * 0.08)
    })
#end

