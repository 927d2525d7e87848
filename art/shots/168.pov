// The church on the last day: open, and hung with banners.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChurchOpen = true;
Camera(TownAtChurch(<1.6, 2.2, -9>), TownAtChurch(<0, 3.2, 0>), 66)
Outdoors(Morning, 215)
Town()

Reseed(168)
TownBanners(TownAtChurch(<-8, 6.5, -3>), TownAtChurch(<-2, 5, 0>), 4)
TownBanners(TownAtChurch(<2, 5, 0>), TownAtChurch(<7, 6.5, -3>), 3)
Hero() Walk(1) Actor(TownAtChurch(<-0.5, 0, -3>), TownAtChurch(<0, 0, 0>))
