// Through the windshield of the police car: the sheriff raises a finger and waits for an answer.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare Parking = transform { rotate y * 180 translate <-5, 0, -13> transform { TownMotelFrame } }
#macro InCar(_point) vtransform(_point, Parking) #end

Camera(InCar(<0.1, 1.22, 2.1>), InCar(<0, 1.25, 0>), 40)
Outdoors(Morning, 160)
Town()
object { PoliceCar(false) transform { Parking } }
union {
    Cushion(<-0.1, 1.36, 0.44>, <0.1, 1.42, 0.47>, 0.3) cylinder { <0, 1.4, 0.46>, <0, 1.47, 0.47>, 0.01 }
    #for (Wiper, -0.6, 0.2, 0.75) cylinder { <Wiper, 0.96, 0.86>, <Wiper + 0.42, 1.02, 0.8>, 0.008 } #end
    object { Mug(Cream) translate <0.13, 1.02, 0.66> }
    Gloss(Pewter) transform { Parking }
}

Sheriff() Drive() Lean(2, 14, 7) Hand(Right, <0.33, 0.82, 0.3>, Pointing) Elbow(Right, -y) Look(16, 0) Glance(Right)
Mood(Stern) Actor(InCar(DriverSeat + x * 0.05), InCar(DriverSeat + z))
Hero() Ride() Lean(-3, 0, 6) Look(-24, 0) Glance(Left) Mood(Worried)
Actor(InCar(PassengerSeat), InCar(PassengerSeat + z))
