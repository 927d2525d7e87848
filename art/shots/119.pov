// The trailer park: magician, fortune teller, clown and acrobats, from left to right.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0, 2, -11.3>, <0, 2.75, 0>, 66)
TrailerDaylight(208)
TrailerPark()
object { TrailerTrunk(Petrol) rotate y * 15 translate <-1.9, 0, -3.6> }
object { TrailerDove(0) scale 1.5 translate <-1.9, 0.48, -3.6> }
object { TrailerBall(0.3) translate <1.7, 0.3, -4.2> }
object { TrailerBale rotate y * 25 translate <-2.9, 0, -6.3> }
object { TrailerRabbit scale 1.3 translate <-2.7, 0.5, -6.3> }
object { TrailerDrum(Blood, 0.55) translate <2.9, 0, -6.2> }
#for (Index, 0, 1) object { TrailerClub(Cobalt) translate <2.75 + Index * 0.2, 0.55, -6.2> } #end

Hero() HandsInPockets() Look(-50, 6) Actor(<0, 0, -4.6>, <-0.6, 0, 0>)
