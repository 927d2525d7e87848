// The sedan rolls into the sleeping town.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare CloudDrift = 2;
Camera(<1.5, 2.9, -33>, <-0.3, 4.3, 0>, 49)
FirstLight() Outdoors(Dawn, 152)
Town()

#declare Parking = Facing(<3, 0, -19.2>, <-1.5, 0, -10>)
Featured(object { DustyHeroCar(true, 0.3) transform { Parking } })
Hero() Drive() Look(-30, 0) Actor(vtransform(DriverSeat, Parking), vtransform(DriverSeat + z, Parking))
object { TownDog scale 1.3 translate TownUnder(0.32, 0.84) }
object { TownOldWheel() translate TownUnder(0.08, 1.03) }
