// The ritual from the bushes: the captives at their poles, the pot, the waiting crowd.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-0.5, 1.35, -4.2>, <0.3, 2.4, 5>, 66)
RitualNight(-60)
RitualGround() Horizon() RitualSite() RitualCaptives() RitualPot(<0.72, 0, 1.2>)
// Torchlight up the poles, so that they stand out from the wall behind them.
Lamp(<-1.4, 2.6, 1.6>, <1, 0.65, 0.35> * 0.5, 2.2) Lamp(<1.9, 2.6, 1.6>, <1, 0.65, 0.35> * 0.45, 2.2)

#for (_flank, Left, Right, 2) #for (_n, 0, 2)
    RitualCultist(_n + 1 + _flank) RitualPose(RitualWaiting, _n)
    Actor(RitualMark(0.5 + _flank * (0.5 - _n * 0.062), 4.4 + _n * 1.2), <0, 0, 0.5>)
#end #end
RitualTorch(RitualMark(0.07, 4.6) + y * 2.1, 1.2) RitualTorch(RitualMark(0.93, 4.6) + y * 2.1, 1.2)

RitualBush(InView(0, 1.25, 1.6), 0.7, Forest) RitualBush(InView(1, 1.3, 1.6), 0.65, Forest)
RitualBush(InView(0.35, 1.45, 1.6), 0.7, Forest)
