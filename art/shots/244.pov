// In the robe he is one of the crowd. The pot is within reach, the poles beyond it.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<1.3, 1.5, -3.6>, <1.0, 1.4, 3>, 60)
RitualNight(-60)
RitualGround() Horizon() RitualSite() RitualCaptives() RitualPot(RitualMark(0.52, 3.3) - y * 0.05)
RobedHero() FoldHands() Mood(Worried) Glance(Left) Look(-6, -4) Actor(RitualMark(0.15, 1.75), <3, 0, -4>)
RitualCultist(2) Look(0, -10) Actor(RitualMark(-0.03, 2.7), <3, 0, -2.6>)
RitualCultist(4) Carry() Look(0, -12) Actor(RitualMark(1.02, 2.4), <0, 0, -2>)
Lamp(<1.8, 1.8, -2.6>, <0.5, 0.4, 0.35>, 1.3)
