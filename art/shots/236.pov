// He opens his eyes on a wall of scales, and in the second frame the wall opens an eye. In the other four the head
// comes out of the coils, gapes and strikes.
// Frames: 6
#include "kit/kit.inc"
#include "sets/cave.inc"
#include "sets/creature.inc"

#declare CreatureClose = true;

#declare Napes = array[6] {
    <0, 0, 0>, <0, 0, 0>, <0.8, 2.2, 2.9>, <0.5, 1.9, 1.3>, <0.4, 1.65, -0.1>, <0.4, 0.85, 0.2>
}
#declare Ways = array[6] { z, z, <0, -0.1, -1>, <0, 0.05, -1>, <0, 0.2, -1>, <0, -0.5, -1> }
#declare Gapes = array[6] { 0, 0, 0.95, 1, 1, 0 }
#declare Nape = Napes[Frame - 1];
#declare EyeAt = <1.05, 2.05, 2.45>;
#declare CreatureLegs = false;

Camera(<0.3, 0.75, -2.2>, <0.55, 1.5, 2>, 66)
CaveLight() Cave()
CreatureLit(union {
    // The coils fill the back of the cave from floor to roof, like a slope of wet stone.
    CreatureBody(<-4.5, 0.3, 4.6>, <-1, 0.2, 3.1>, <3, 0.5, 3.4>, <6, 0.6, 4.8>, 1, y)
    CreatureBody(<6.5, 1.8, 5.4>, <3, 1.6, 3.8>, <-1, 1.9, 3.6>, <-5, 2.2, 5>, 0.95, y)
    CreatureBody(<-5, 3.4, 5.6>, <-1, 3.2, 4>, <3, 3.6, 4.2>, <6.5, 4, 5.6>, 0.9, y)
    #if (Frame < 3)
        // The eye lies among them, lidded; the head it belongs to is still turned away into the coils.
        object {
            CreatureEye((Frame = 1 ? 0 : 0.8), 0.14, z) scale 0.6 Along(Eye - EyeAt) translate EyeAt
        }
        object { Ellipsoid(EyeAt + z * 0.5, <1.1, 0.8, 0.6>) texture { CreatureHide } }
    #else
        CreatureHead(Nape, Ways[Frame - 1], 8, 1.1, Gapes[Frame - 1], 0.9, 0.2 - Frame * 0.02)
        // The neck stops short inside the back of the skull, so that it does not show down the throat.
        #local _neck = Nape - vnormalize(Ways[Frame - 1]) * 0.7;
        CreatureBody(<-1, 2, 4>, <2, 2.2, 3.6>, _neck + <1, 1, 2.5>, _neck, 0.85, y)
        CreatureArm(<0, 2, 6>, <-1.3, 2.1, 2>, <-0.8, 1, 0>, <0.3, -0.5, -1.3>, 26)
        CreatureArm(<3, 2, 6>, <2.7, 1, 1.4>, <0.8, 1.4, 0>, <-0.6, -0.1, -1.3>, 26)
    #end
}, (Frame < 3 ? EyeAt - <0.6, 1.6, 1.8> : <0, 0.2, Nape.z - 3.4>), (Frame < 3 ? 1.7 : 2.4), (Frame < 3 ? 0.4 : 0.7))

#if (Frame < 5) CaveCaptive() Mood(Afraid) Look(8, 14) Glance(Left) Actor(<-0.42, 0, -0.2>, <2, 0, -1.6>) #end
