// Main street on the second morning, from down by the dog lying in the road.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare CloudDrift = 9;
#declare SunElevations[Morning] = 19;
#declare Cloudiness = 0.5;
Camera(<-1.6, 0.5, -27>, <0.6, 3.4, 0>, 62)
Outdoors(Morning, 138)
Town()

Hero() Walk(1) Look(-40, 4) Actor(TownUnder(0.62, 0.8), <0, 0, 20>)
Local(4) CrossArms() Actor(TownAtBar(<-3, 0, -3>), Eye)
Reseed(46)
object { TownDog scale 1.2 rotate y * -30 translate TownUnder(0.3, 0.95) }
#declare Post = TownUnder(0.9, 0.82);
object { TownMailbox rotate y * 60 translate Post }
object { TownCrow scale <-1, 1, 1> translate Post + <-0.1, 1.32, 0> }
object { TownOldWheel() translate TownUnder(0.08, 1.05) }
