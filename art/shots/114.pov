// From behind a trash can, the hero watches a man in a tall hat creep along the wall of the bar.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TownAtBar(<-7.3, 1.25, -0.6>), TownAtBar(<-5, 1.35, 3.5>), 56)
Outdoors(Afternoon, 268)
Town() Tent(TentUp)
object { TentPoster(Denim) scale 0.6 rotate y * 90 translate <-4.44, 1.75, 1.9> transform { TownBarFrame } }
// The circus has pasted its posters over the town's own bills.
object { TentPoster(Plum) scale 0.62 rotate y * 90 translate <-4.46, 1.8, 4.75> transform { TownBarFrame } }
object { TentPoster(Denim) scale 0.62 rotate y * 90 translate <-4.47, 1.85, 5.75> transform { TownBarFrame } }

Magician() Hips(y * 0.78) Lean(10, 0, 12) Foot(Left, <-0.35, 0, 0>) Foot(Right, <0.45, 0.18, 0.1>)
Stretch(Right, 95, 15, Spread) Stretch(Left, -100, -25, Spread) Look(-40, 4) Glance(Left)
Actor(TownAtBar(<-4.75, 0, 3.3>), TownAtBar(<-9, 0, 2.6>))
object { TownTrashCan translate TownAtBar(<-6.55, 0, 2.1>) }
Hero() Crouch() Hips(<0, 0.62, -0.14>) Hand(Left, <-0.1, 0.95, 0.5>, Relaxed) Look(25, 26) Mood(Stern)
Actor(TownAtBar(<-6.95, 0, 1.7>), TownAtBar(<-5, 0, 3>))
