// First light. The woman waits at her car with the keys, and looks up from her watch. The ropes have left red
// bands on her wrists.
#include "kit/kit.inc"
#include "sets/standoff.inc"

Camera(<0.6, 1.35, -17>, <-0.3, 1.45, -12>, 54)
StandoffDaybreak(120)

#declare FaceLight = <0.45, 0.36, 0.24>;
Featured(object { WomanCar(false) Facing(<-1, 0, -12.6>, <-6, 0, -16>) })
Woman() Lean(-3, 0, 4) Look(-8, -2) CockHead(-6) Glance(-0.4)
#declare BareArms = true;
Hand(Left, OnTrunk(<0, 0.3, 0.27>), Fist) Elbow(Left, <-1, -0.2, 0.3>)
Hand(Right, OnTrunk(<0.36, 0.5, 0.2>), Fist) Elbow(Right, -y) Hold(Right, object { StandoffKeys scale 1.2 })
#declare Place = <0.62, 0, -15.1>;
#declare Toward = <0.1, 0, -17>;
#for (_side, Left, Right, 2)
    #declare Wrist = Reach(Shoulder(_side), WristPlaces[(_side > 0)], 0.55);
    #declare Way = vnormalize(Joint(Shoulder(_side), Wrist, 0.55, ElbowWays[(_side > 0)]) - Wrist);
    cylinder {
        (Wrist + Way * 0.015) * Stature, (Wrist + Way * 0.09) * Stature, 0.035 * Stature
        Paint(Blood) transform { Facing(Place, Toward) }
    }
#end
Actor(Place, Toward)
