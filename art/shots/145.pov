// The hero waits on a bench at the edge of town, and the sun goes down.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare CloudDrift = 3;
#declare Cloudiness = 0.5;
Camera(<-17, 1, -12>, <-30, 2.5, -12>, 56)
Outdoors(Dusk, 262)
Town()
Sun(0.4, 0.62, 15)

#declare Seat = <-20.6, 0, -11.1>;
object { TownBench(Walnut) rotate y * 18 translate Seat }
Hero() Sit(0.46) Lean(-6, 0, 0) Hand(Left, <-0.2, 0.85, 0.3>, Fist) Hold(Left, Booze) Look(15, 5) Mood(Tired)
Actor(Seat + <0.4, 0, -0.13>, Seat + <-0.4, 0, -3>)
Reseed(145)
object { Saguaro(4.5, Moss) rotate y * 80 translate <-31, 0, -17.5> }
TelephoneLine(<-36, 0, -5>, <-24, 0, 1>, 8)
