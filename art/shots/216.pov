// He crouches in the sagebrush while two of the town talk, an arm's length away.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-2, 1, -15>, <-1.4, 1.45, -10>, 52)
RitualNight(50)
RitualGround() Horizon() RitualSite() RitualCaptives()
RitualCrowd(RitualWaiting, 100, 260, 5.5, 1, 3)

Hero() Crouch() Look(-8, 24) Mood(Worried) Glance(Left) Hand(Left, <-0.3, 0.72, 0.35>, Spread)
Actor(<-2.2, 0.08, -13.15>, <-1.6, 0, -16>)
RitualBush(<-2.5, 0.2, -12.4>, 1.35, Moss) RitualBush(<-1.5, 0, -12.6>, 0.95, Moss)
RitualBush(<-2.45, 0.2, -13.7>, 0.65, Forest) RitualBush(<-1.5, 0.1, -13.7>, 0.75, Forest)

RitualCultist(2) Offer(Left) Look(20, 0) Actor(<-1.15, 0, -11>, <1, 0, -12.5>)
RitualCultist(5) Hand(Right, <0.2, 1.2, 0.35>, Fist) CockHead(10) Actor(<0.05, 0, -11.4>, <-2, 0, -12.6>)
RitualTorch(<-0.42, 1.75, -11.42>, 0.7) Lamp(<-0.55, 1.9, -11.9>, RitualFlamelight * 1.2, 1.5)
