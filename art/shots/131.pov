// The magician's trailer stands open, its padlock idle. A rabbit keeps the door, and cards fly in by themselves.
#include "kit/kit.inc"
#include "sets/trailers.inc"

#declare Here = TrailerOfMagician;
Camera(TrailerAt(Here, <1.5, 0.8, -3.9>), TrailerAt(Here, <-0.1, 1.85, 0>), 66)
TrailerDaylight(130)
TrailerPark()
union {
    object { TrailerRabbit scale 1.7 rotate y * -20 translate <0.1, 0.6, -0.2> }
    object { TrailerDove(0) scale 1.7 translate <0.95, 2.19, -0.28> }
    object { TrailerPadlock(Amber) scale 2.2 translate <1.14, 1.4, -0.45> }
    #for (Index, 0, 7)
        object {
            TrailerCard((mod(Index, 2) ? Scarlet : Ink)) scale 1.7 rotate z * Index * 40
            translate <-Index * 0.27, 1.75 + sin(Index * 0.8) * 0.3, -0.2 - Index * 0.18>
        }
    #end
    transform { Here }
}
