// The hero puzzles over the plaque beside the open doors of the church.
#include "kit/kit.inc"
#include "sets/town.inc"

#declare TownChurchOpen = true;
Camera(TownAtChurch(<0.5, 1.95, -3.3>), TownAtChurch(<1.15, 1.95, 0>), 58)
Outdoors(Morning, 222)
Town()

Hero() Lean(8, 0, 0) RestArms() Hand(Right, <0.17, 1.66, 0.06>, Relaxed) Elbow(Right, x) Look(-20, 6) Glance(Right)
Mood(Worried) Actor(TownAtChurch(<2.1, 0.54, -1>), TownAtChurch(<0, 0, -1.4>))
