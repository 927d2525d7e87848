// Main street late on the first evening, all of it in view: the motel, the store, the church and the bar. The
// sun has just gone behind the motel and every shadow runs east. The neon flickers in frame 1.
// Frames: 2
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownFlicker = (Frame = 1);
#declare Cloudiness = 0.3;
#declare CloudDrift = 1;
Camera(<1.2, 1.5, -18>, <-3.2, 3.4, 10>, 78)
LateEvening() Outdoors(Dusk, 244)
Town()

#declare Here = <1.6, 0, -14.6>;
Hero() HandsInPockets() Lean(3, -6, 2) Look(26, 4) Mood(Tired) Actor(Here, <6, 0, 1>)
