// Every patrol car in three counties comes down the highway, too late. The hero does not get up.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<-3.4, 1.2, -4>, <-2.3, 1.35, 6>, 52)
DesertLight(Night, -60, 35) DesertSky(10, 1.2, 0.42) Moon(0.14, 0.14, 9)
DesertFloor(Mix(Clay, Pewter, 0.55), 0.8) DesertSkyline(2.4)
object { Highway } Scrub(<-30, 0, 0>, <-4.6, 0, 50>, 300) Scrub(<4.6, 0, 0>, <30, 0, 50>, 301)
TelephoneLine(<6, 0, 14>, z * 26, 12)

// The column winds in from the horizon.
#for (Index, 0, 15)
    #declare Far = 17 + Index * 9 + Index * Index * 1.3;
    #declare Place = <1.7 * cos(Index * pi) + pow(max(0, Index - 3), 2) * 0.85, 0, Far>;
    #declare Flash = (mod(Index, 2) ? Azure : Scarlet);
    object { PoliceCar(true) Facing(Place, Place - z) }
    Halo(Place + <0, 1.8, -3>, Flash * 1.4, 1.2 + Far * 0.022, 0.95)
    #if (Index < 3) Headlights(Place, Place - z) Lamp(Place + y * 3, Flash, 4) #end
#end

#declare FaceLight = <0.45, 0.34, 0.3>;
#declare RimLight = <1.2, 0.2, 0.15>;
#declare RimSide = Right;
object { Crate(0.5, Sienna) translate <-3.75, 0, -1.5> }
Hero() Sit(0.5) Lean(20, 0, 0) Mood(Tired) Look(0, 12) CockHead(10) Glance(Left)
Hand(Right, OnTrunk(<0.1, 0.5, 0.16>), Fist) Elbow(Right, <0.2, -1, 0.4>) Actor(<-3.75, 0, -1.55>, <-2.6, 0, -4>)
