// The police station at noon. The hero follows his nose to the door.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<6.8, 5.6, -8.2>, <3.0, 0.9, -3.2>, 64)
#declare CloudDrift = 3;
Outdoors(Noon, 185)
Fill(<0.16, 0.13, 0.05>, -z)
PoliceStreet()
object { PoliceCar(false) Facing(<-2, 0, -3.8>, <9, 0, -3.8>) }
// Toward the door, with his nose turned up at the smell of the donuts next door.
Hero() Walk(1) Look(38, 16) Mood(Happy) Actor(<3.1, 0, -4.3>, <0.2, 0, -0.6>)
