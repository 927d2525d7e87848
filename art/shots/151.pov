// The guard's shack at night. His feet stick out of the window, and the hero tiptoes by.
#include "kit/kit.inc"
#include "sets/cemetery.inc"

Camera(CemeteryAtShack(<0.9, 1.3, -4.7>), CemeteryAtShack(<-0.8, 1.8, 0>), 68)
Outdoors(Night, 160) Moon(0.13, 0.16, 11)
#declare FaceLight = <0.65, 0.48, 0.36>;
CemeteryFront(0, 0) CemeteryLocked(Left)

Lamp(CemeteryAtShack(<-1.5, 1.3, -1.2>), Lamplight * 0.7, 1)

// Each sock has a hole at the toe.
object {
    BothSides(union {
        object { Limb(<0.07, 0.07, 0.1>, 0.075, <0.1, 0.08, -0.25>, 0.065) Cloth(Slate) }
        object { Limb(<0.1, 0.06, -0.3>, 0.06, <0.17, 0.27, -0.33>, 0.07) Planks(Chalk, 0.09) }
        sphere { <0.14, 0.35, -0.36>, 0.045 Glow(Salmon) }
    })
    translate <-0.84, 1.11, 0> transform { CemeteryShackFrame }
}

Hero() Walk(1) Hips(y * 0.82) Lean(18, 0, 0) BothHands(<0.18, 0.3, 0.3>, Relaxed, <1, -1, 0>) Look(-25, 10) Mood(Sly)
Actor(CemeteryAtShack(<0.95, 0, -1.9>), CemeteryAtShack(<-3, 0, -3.5>))
