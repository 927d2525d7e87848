// He drives away in the first sun, past a line of robes. By its shadow on the bluff, something rides in the back.
#include "kit/kit.inc"
#include "sets/escape.inc"

Camera(<-6.3, 1.6, 2.6>, <1.7, 2.65, 1.1>, 66)
DesertLight(Dawn, -75, 12) DesertSky(75, 0.8, 0.48)
DesertFloor(DesertDust, 0.8) DesertSkyline(2.4)
object { Highway } RoadAsphalt()
object { EscapeBluff() rotate y * 90 translate <7, 0, -2.1> }
EscapeQueue(<6.5, 0, 7.7>, <34, 0, 5.5>)
DesertDustTrail(<0, 0, -2.3>, <0.6, 0, -6>, 1.5, Peach, Clay)

#declare Car = <0.5, 0.02, 0.1>;
object { HeroCar(true) translate Car }
Hero() Drive() Mood(Tired) Look(-30, 0) RoadSeated(Car, DriverSeat)
