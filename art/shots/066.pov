// The police station at noon. The hero follows his nose to the door.
#include "kit/kit.inc"
#include "sets/police.inc"

Camera(<4.6, 1.2, -8.8>, <2.7, 2.5, 0>, 70)
#declare CloudDrift = 3;
Outdoors(Noon, 185)
Fill(<0.16, 0.13, 0.05>, -z)
PoliceStreet()
object { PoliceCar(false) Facing(<-2, 0, -3.8>, <9, 0, -3.8>) }
Hero() Walk(1) Look(-35, 18) Mood(Happy) Actor(<4.4, 0, -4.7>, <-1, 0, -7>)
