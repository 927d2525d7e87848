// Main street on the first night, over the hero's shoulder: a green light in the church at the end of the
// street. The neon flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare TownChanting = true;
#declare CloudDrift = 3;
Camera(<-1.75, 1.55, -22.6>, <0.6, 3.3, 0>, 58)
Outdoors(Night, 120)
Town()
Moon(0.64, 0.14, 12)
Halo(TownAtChurch(<0, 3, 15>), Mint, 14, 0.5)

Hero() Walk(1) Look(40, 6) Mood(Worried) Actor(<-0.8, 0, -20.2>, <1.5, 0, 3>)
TownPuddle(TownUnder(0.57, 0.92), 4.5, 10)
#declare Can = TownUnder(0.9, 1.2);
object { TownTrashCan translate Can }
Featured(object { TownCat translate Can + y * 0.9 })
