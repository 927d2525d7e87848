// Seen from the doorway: the magician, on tiptoe, sets a portrait crooked with one finger.
#include "kit/kit.inc"
#include "sets/house.inc"

Camera(<-0.2, 1.45, -1.7>, <0.35, 1.3, 2>, 60)
Indoors(Afternoon) DaylightFrom(Afternoon, 128, 14)
Lamp(<1.2, 1.9, -0.2>, <0.45, 0.38, 0.26>, 1.8)
HouseParlor()
box { <-0.9, 0, -0.9>, <-0.46, 3, -0.8> Boards(Umber, 0.06) }

Magician() Hips(y * 0.95) Foot(Left, <-0.05, 0.06, 0>) Foot(Right, <0.5, 0.45, -0.35>) Lean(4, 0, -12) Look(-12, 6)
Hand(Right, <0.62, 1.5, -0.15>, Pointing) Hand(Left, <-0.5, 1.22, 0.15>, Fist) Hold(Left, HouseVase)
Mood(Happy) Glance(1) Actor(<0.92, 0, 1.4>, <-0.2, 0, -1>)

Hero() Lean(14, 0, 0) RestArms() Look(8, 6) Glance(-1) Mood(Worried) Actor(<-0.72, -0.26, 0>, <1, 0, -0.1>)
