// The sheriff stands in the bars of light from the blinds and gives his warning.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<-1.15, 1.45, -0.35>, <-1.4, 1.62, 1.3>, 52)
PoliceOffice(0)
#declare FaceLight = <0.25, 0.2, 0.15>;
Sheriff() Lean(6, 0, 0) HandsInPockets() Look(-14, -3) Mood(Stern) Glance(Left)
Hand(Right, <0.3, 1.25, 0.25>, Fist) Elbow(Right, -y) Hold(Right, PoliceMug) Actor(<-1.35, 0, 1.25>, <-2, 0, -1>)
