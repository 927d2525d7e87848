// The front page, with the hero's face on it.
#include "kit/kit.inc"
#include "sets/police.inc"

TiltedCamera(<0, 1.6, -0.3>, <0, 0.79, -0.08>, 54, 4)
PoliceOffice(0)
light_group {
    Fill(<0.8, 0.82, 0.72>, y)
    object { PoliceNewspaper() rotate x * 90 translate <0, 0.8, -0.07> }
}
object { PoliceMug rotate y * 40 translate <-0.37, 0.845, -0.12> }
object { PoliceDoughnut(Rose) translate <0.37, 0.785, -0.2> }
