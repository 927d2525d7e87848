// The priest and the hero carry the stranger to the church. His feet are bare, and ropes have marked his ankles.
#include "kit/kit.inc"
#include "sets/standoff.inc"

#declare TownChurchOpen = true;
#declare Bier = TownAtChurch(<0, 0, -6.5>);
Camera(Bier + <1.25, 1.35, -3.3>, Bier + <0.05, 1.2, 0>, 56)
StandoffLight(225, 22) DesertSky(0, 1, 0.45)
Town()

StandoffPriest() Walk(-1) Lean(18, 0, 0) Mood(Happy) Look(40, 14) BothHands(<0.2, 0.16, 0.42>, Relaxed, x)
Actor(Bier + <-1, 0, 0.15>, Bier + x * 3)
StandoffStranger() Mood(Asleep) Lean(24, 0, 0) Look(50, -8) CockHead(16)
#declare BodyFrame = transform { translate -y * 0.9 rotate x * -90 translate y * 0.72 }
Foot(Left, <-0.1, 0.1, 0.25>) Foot(Right, <0.1, 0.1, 0.25>) Hand(Right, <0.27, 1.3, -0.4>, Relaxed)
#declare ShoeColor = rgbt 1;
Actor(Bier - x * 0.15, Bier + x * 3)
#for (Side, Left, Right, 2)
    Featured(object { StandoffBareFoot(Side) rotate y * 90 translate Bier + <0.8, 0.98, Side * -0.11> })
#end
Hero() Walk(1) Lean(14, 0, 0) Mood(Worried) Look(-34, -12) Glance(Right) BothHands(<0.15, 0.1, 0.36>, Relaxed, x)
Actor(Bier + <1.25, 0, 0.1>, Bier)
