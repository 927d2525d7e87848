// The room goes dark and the ball lights up between her hands.
#include "kit/kit.inc"
#include "sets/trailers.inc"

// Close on the ball and the hands that hover at its sides; her face is only a chin in its light.
Camera(<0.06, 0.93, -1.0>, <0, 1.0, 0>, 48)
TrailerTellerRoom(0)
TrailerCrystal(TrailerVisionOfMist(true), <0.75, 0.85, 1>, Teal)
#declare FaceLight = <0.12, 0.08, 0.05>;
#declare RimLight = <0.1, 0.15, 0.5>;

TrailerMadame() Lean(18, 0, 0) Look(8, 14) Mood(Asleep + <0, 0, 0.008, 0, 0.5>)
#for (Side, Left, Right, 2) Hand(Side, <Side * 0.26, 1.2, 0.56>, Spread) Elbow(Side, <Side, -1, 0>) #end
Actor(<0, -0.2, 0.45>, <0, 0, -2>)
