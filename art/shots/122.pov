// The room goes dark and the ball lights up between her hands.
#include "kit/kit.inc"
#include "sets/trailers.inc"

// Low and close, so that the ball fills the table and lights her face from below.
Camera(<0.16, 0.96, -1.12>, <0, 1.2, 0.3>, 56)
TrailerTellerRoom(0)
TrailerCrystal(TrailerVisionOfMist(true), <0.75, 0.85, 1>, Teal)
#declare FaceLight = <0.12, 0.08, 0.05>;
#declare RimLight = <0.1, 0.15, 0.5>;

TrailerMadame() Lean(18, 0, 0) Look(8, 14) Mood(Asleep + <0, 0, 0.008, 0, 0.5>)
#for (Side, Left, Right, 2) Hand(Side, <Side * 0.33, 1.28, 0.42>, Spread) Elbow(Side, <Side, -1, 0>) #end
Actor(<0, -0.2, 0.45>, <0, 0, -2>)
