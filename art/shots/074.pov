// The priest at night, lit from below by his candle.
#include "kit/kit.inc"
#include "sets/church.inc"

TiltedCamera(<0.3, 1.45, 2.7>, <-0.1, 1.88, 5>, 48, 5)
ChurchNave(ChurchNight) ChurchNaveAir()
#declare FaceLight = <0.1, 0.05, 0.04>;

Priest() ChurchSmile() CockHead(-8) Look(0, -8) Hand(Right, <0.2, 1.22, 0.3>, Fist) Actor(<-0.25, 0, 4.5>, Eye)
ChurchCandle(<-0.33, 1.36, 4.05>, 0.15) Lamp(<-0.33, 1.55, 4.05>, ChurchCandlelight * 0.8, 0.5)
