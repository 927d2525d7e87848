// He opens his eyes. The first frame holds; in the other five it rears, gapes and strikes, and the eye is all.
// Frames: 6
#include "kit/kit.inc"
#include "sets/cave.inc"
#include "sets/creature.inc"

#declare Napes = array[6] {
    <1.2, 2.25, 3.2>, <1, 2.6, 4.4>, <0.8, 2.2, 2.9>, <0.5, 1.9, 1.3>, <0.4, 1.65, -0.1>, <0.4, 0.85, 0.2>
}
#declare Ways = array[6] {
    <-0.42, -0.42, -1>, <-0.1, -0.4, -1>, <0, -0.1, -1>, <0, 0.05, -1>, <0, 0.2, -1>, <0, -0.5, -1>
}
#declare Gapes = array[6] { 0, 0.6, 0.95, 1, 1, 0 }
#declare Nape = Napes[Frame - 1];

Camera(<0.3, 0.75, -2.2>, <0.55, 1.5, 2>, 66)
CaveLight() Cave()
CreatureLit(union {
    CreatureHead(Nape, Ways[Frame - 1], 8, 1.1, Gapes[Frame - 1], (Frame = 1 ? 0.04 : 0.9), 0.2 - Frame * 0.02)
    CreatureBody(<-3, 0, 11>, <7, 0, 9>, Nape + <2, 2, 4>, Nape, 0.85, y)
    CreatureArm(<0, 2, 6>, <-1.3, 2.1, 2>, <-0.8, 1, 0>, <0.3, -0.5, -1.3>, 26)
    CreatureArm(<3, 2, 6>, <2.7, 1, 1.4>, <0.8, 1.4, 0>, <-0.6, -0.1, -1.3>, 26)
}, <0, 0.2, Nape.z - 3.4>, (Frame = 1 ? 1.3 : 2.4), (Frame = 1 ? 0.45 : 0.8))

#if (Frame < 5) CaveCaptive() Mood(Afraid) Look(8, 14) Glance(Left) Actor(<-0.42, 0, -0.2>, <2, 0, -1.6>) #end
