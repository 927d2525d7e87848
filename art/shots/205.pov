// The dark corridor. Around its corner, torchlight and the shadows of hoods.
#include "kit/kit.inc"
#include "sets/motel-corridor.inc"

TiltedCamera(<0.15, 1.45, -1.6>, <-0.35, 1.4, 8>, 46, -7)
Shade(<0.03, 0.04, 0.12>)
#declare FaceLight = <0.42, 0.36, 0.36>;
#declare RimLight = Firelight;
Corridor()
Spot(<0, 0.6, 5>, <0, 1.1, 8>, <1.5, 0.42, 0.18>, 3, 50)
Lamp(<0, 1.5, 5>, <0.35, 0.08, 0.06>, 1.5)
Lamp(<0.3, 2.0, 0.2>, <0.2, 0.27, 0.55>, 1.2)

Cultist(2) Hand(Right, <0.45, 1.5, 0>, Fist) Hold(Right, object { Axe rotate y * 90 })
#declare Shadow = object { Figure() }
#for (Hooded, -1, 1)
    object { Shadow scale <0.8, 0.85 - abs(Hooded) * 0.12, 0.2> translate <Hooded * 0.62, 0, 7.5> no_image }
#end

Hero() Walk(0.6) Lean(8, 20, 0) Look(-20, 0) Glance(Left) Mood(Afraid * <1, 1, 1, 1, 0.4>)
Hand(Right, <0.5, 1.3, -0.1>, Spread)
Actor(<-0.42, 0, 0.55>, <1, 0, -1>)
