// The old man's tale: from his hill he watches the torches draw the town's sign among the ruins.
#include "kit/kit.inc"
#include "sets/ritual.inc"

Camera(<-3, 19, -27>, <-5, 2.2, 0>, 62)
RitualNight(-110)
Ground(RitualEarth) Horizon() Ruins()
#for (_n, 1, 70)
    object {
        #if (mod(_n, 3)) Rock(Between(0.8, 2.2), RitualEarth) #else Saguaro(4, Moss) #end
        translate Heading(_n * 137, 0) * Between(15, 48)
    }
#end

// A robed figure and a torch at each point of the sign.
RitualCultist(0) RaiseArms()
#declare Bearer = Figure()
#macro TorchBearer(_where)
    object { Bearer Facing(_where, <0, 0, 0>) }
    RitualFlame(_where + y * 1.9, 1.25)
#end
#for (_turn, 0, 342, 18) TorchBearer(Heading(_turn, 0) * 5.4) #end
#for (_root, -1, 1) #for (_step, 1, 4)
    TorchBearer(Heading(180 + _root * (20 + _step * 2), 0) * (5.4 + _step * 1.4))
#end #end
object { Ellipsoid(<0, 0, 0>, <0.8, 0.1, 4>) Glow(Venom) }
Lamp(y * 2.5, <0.9, 0.25, 0.02>, 5) Lamp(<1, 4, 5>, RitualFlamelight * 0.6, 4)

#declare FaceLight = <0.7, 0.6, 0.4>;
OldMan() Mood(Worried) Look(0, 6) Glance(Left) Hand(Left, <-0.15, 1.1, 0.4>, Fist)
Hold(Left, object { cylinder { y * -1.1, y * 0.2, 0.022 Paint(Sienna) } })
Featured(object { Figure() rotate y * 140 translate y * -1.45 Along(EyeAhead) translate InView(0.16, 0.47, 1.6) })
object { Rock(2.2, RitualEarth * 0.5) translate InView(0.22, 1.25, 3.4) }
RitualBush(InView(0.98, 1.2, 3), 1, Forest)
