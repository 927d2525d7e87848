// From the tent's door, looking back up the street: the townsfolk shuffle toward its light with their heads down,
// and the hero follows at the tail.
#include "kit/kit.inc"
#include "sets/tent.inc"

Camera(TentAt(<1.4, 1.0, -12.8>), TentAt(<-1.6, 2.0, -30>), 58)
Outdoors(Night, 20)
Town() Tent(TentUp)
Lamp(TentAt(<0.8, 3, -13>), Lamplight * 0.7, 5)

Reseed(146)
#for (Index, 0, 19)
    #declare Share = Index / 19;
    Local(Index) Walk(mod(Index, 2) * 2 - 1) Lean(Between(14, 24), 0, Between(-6, 6)) RestArms() Look(0, -14)
    #declare Place = TentAt(<-0.6 + sin(Share * 5) * 0.5 + (mod(Index, 2) - 0.5) * 0.8, 0, -15.5 - Share * 12>);
    Actor(Place, TentAt(<0, 0, -10>))
#end
Hero() Walk(1) Look(-30, 4) Mood(Worried) Glance(Right) Actor(TentAt(<1.1, 0, -22.5>), TentAt(<0, 0, -10>))
