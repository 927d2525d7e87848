// Four trailers and a cannon in the desert. The magician looks over the singed hero, and offers him a job.
#include "kit/kit.inc"
#include "sets/trailers.inc"

Camera(<0, 1.3, -4>, <0, 1.42, 0>, 56)
DesertLight(Dawn, 150, 17) DesertSky(30, 1, 0.42)
DesertFloor(DesertDust, 0.9) DesertSkyline(2.2) Scrub(<-14, 0, 1>, <14, 0, 14>, 90)
DesertBird(0.07, 0.12, 14, 0.5) DesertBird(0.42, 0.08, 9, -0.5)

object { TrailerMagician() rotate y * -25 translate <7.4, 0, 12> }
object { TrailerClown() rotate y * -20 translate <0.9, 0, 14> }
object { TrailerTeller() rotate y * -25 translate <-2.3, 0, 17> }
object { TrailerAcrobats() rotate y * -40 translate <-9, 0, 17> }
object { TrailerCannon(20) rotate y * -100 scale 0.7 translate <-3.2, 0, 4.5> }

Magician() Lean(14, 0, 0) Look(-28, 6) Glance(1) Mood(Happy)
Stretch(Right, 5, -22, Spread) Hand(Left, <-0.22, 1, 0.05>, Fist) Elbow(Left, <-1, 0, -1>)
Actor(<0.85, 0, -1>, <-1, 0, -1.7>)

// His hair still stands on end, and smokes.
Hero() #declare Whiskers = Stubble; #declare HairStyle = Wild; #declare HairColor = Peat;
Hips(y * 0.86) Lean(12, 0, 0) RestArms() Look(18, 12) Glance(-1) Mood(Tired)
Actor(<-0.75, 0, -1.2>, <1, 0, -2.4>)
#for (Rise, 0, 1, 0.04)
    sphere {
        <-0.68 - Rise * 0.25 + sin(Rise * 11) * 0.05, 1.75 + Rise * 0.6, -1.2>, 0.012 + Rise * 0.03 Glow(Bone) Airy()
    }
#end
