// Main street on the first night, with a green light in the church. The neon flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare TownChanting = true;
#declare CloudDrift = 3;
Camera(<1.2, 1.7, -30>, <0, 3.9, 0>, 53)
Outdoors(Night, 120)
Town()
Moon(0.545, 0.24, 19)
Halo(TownAtChurch(<0, 3, 15>), Mint, 14, 0.5)

Hero() Walk(1) Look(40, 6) Mood(Worried) Actor(<-0.7, 0, -19.5>, <2, 0, 3>)
TownPuddle(TownUnder(0.57, 0.92), 4.5, 10)
#declare Can = TownUnder(0.9, 1.2);
object { TownTrashCan translate Can }
Featured(object { TownCat translate Can + y * 0.9 })
