// The priest blinks. The lids come in from the sides.
#include "kit/kit.inc"
#include "sets/standoff-eyes.inc"

TiltedCamera(<0, 0, -9>, <0, 0, 0>, 18.6, 4)
Shade(<0.2, 0.15, 0.27>)
Sunlight(<0.95, 0.82, 0.62>, Heading(232, 24))
Fill(<0.05, 0.16, 0.12>, Heading(100, -25))
EyesFace()
