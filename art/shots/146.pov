// The townsfolk shuffle toward the lit tent, and the hero follows.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TentAt(<-1.5, 1.8, -28>), TentAt(<-0.6, 3.2, -10>), 62)
Outdoors(Night, 20)
Town() Tent(TentUp)
Lamp(TentAt(<0, 4.5, -22>), Lamplight * 0.6, 4)

Reseed(146)
#for (Index, 0, 27)
    #declare Back = Index / 27;
    Local(Index) Walk(mod(Index, 2) * 2 - 1) Lean(Between(10, 22), 0, Between(-6, 6)) RestArms()
    #declare Across = (mod(Index, 4) - 1.5) * (0.8 + Back * 0.7) + Back * 0.4 + Between(-0.4, 0.4);
    Actor(TentAt(<Across, 0, -13 - Back * 10>), TentAt(<0, 0, -10>))
#end
Hero() Walk(1) Look(65, 0) Mood(Worried) Actor(TentAt(<-3.1, 0, -24>), TentAt(<0, 0, -10>))
