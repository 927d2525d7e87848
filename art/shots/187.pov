// The priest bursts out of the church, and after him a stranger with a gun.
#include "kit/kit.inc"
#include "sets/standoff.inc"

#declare TownChurchOpen = true;
TiltedCamera(TownAtChurch(<-1.5, 0.9, -6.6>), TownAtChurch(<-0.2, 1.9, 0>), 58, 7)
StandoffLight(235, 24) DesertSky(0, 1, 0.45)
Town()

Reseed(168)
TownBanners(TownAtChurch(<-7, 5.5, -2>), TownAtChurch(<-2, 4.4, 0>), 4)
TownBanners(TownAtChurch(<2, 4.4, 0>), TownAtChurch(<7, 5, -2>), 4)
StandoffStranger() Run(Left) Lean(10, -10, 0) Mood(Shouting) Look(10, 4) StandoffAim(48, 4)
Actor(TownAtChurch(<0.3, 0.36, -1.3>), TownAtChurch(<-0.4, 0, -6>))
StandoffPriest() Run(Right) Mood(Afraid) Look(-28, 12) Glance(Left) Hand(Left, <-0.42, 1.35, 0.45>, Spread)
Actor(TownAtChurch(<-1.65, 0, -4>), TownAtChurch(<-3.4, 0, -7>))
