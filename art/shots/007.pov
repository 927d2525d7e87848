// The lonely cactus, with the warehouse far off to the left and the road to the right.
#include "kit/kit.inc"

Camera(<-0.6, 0.9, -5.6>, <0.1, 1.55, 0>, 58)
Outdoors(Dawn, 112)
Ground(Sand) Horizon() Scrub(<-40, 0, -3>, <14, 0, 60>, 420)

Reseed(4)
Featured(object { Saguaro(3.3, Leaf) translate <0.7, 0, 0.3> })
object { Rock(0.9, Sienna) translate <1.6, 0, 0.2> }
object { Rock(0.5, Clay) translate <1.1, 0, -0.5> }
object { Tuft(0.6, Olive) translate <1.2, 0, -2.7> }
union {
    box { <-7, 0, 0>, <7, 5, 18> } object { Gable(15, 3, 18) translate y * 5 } box { <-2, 0, -0.1>, <2, 4, 1> Paint(Pitch) }
    Stripes(Pewter, Ash, 1.2) rotate y * -40 translate <-34, 0, 85>
}
object { Highway rotate y * 14 translate x * 17 }
TelephoneLine(<17, 0, 24>, Heading(14, 0) * 26, 10)

Hero() HandsOnHips() Look(0, 22) Mood(Worried) Actor(<-1.15, 0, -1.1>, <3, 0, -1.6>)
