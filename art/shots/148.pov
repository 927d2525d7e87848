// The show: the acrobat leaves the cannon in a shower of green stars, and makes for a burning hoop.
#include "kit/kit.inc"
#include "sets/ring.inc"

Camera(<0, 1.7, -6.6>, <0, 2.2, 0>, 68)
Ring()
RingSpot(<-5, 9, -2>, <-0.1, 0, 0>, 10)
RingSpot(<4, 9, -4>, <-3, 0.5, -0.5>, 7)
RingSpot(<-1, 9, -2>, <3, 0.5, 1.6>, 11)

Featured(object { TrailerCannon(40) rotate y * 108 scale 0.85 translate <-3.3, 0, -0.6> })
RingStars(<-1.85, 2.1, -1.3>, <-0.3, 3.15, -2.2>, 60)
object { RingHoop(0.62) rotate y * 52 translate <1.85, 3, -2.2> }
Halo(<1.9, 3.15, -1.4>, Blood, 1.5, 0.7)
#declare FaceLight = <0.75, 0.7, 0.55>;
Acrobat(2) BothHands(<0.3, 1, 0>, Spread, x) Foot(Left, <-0.2, 0.25, -0.3>) Look(0, 8) Mood(Grinning)
Featured(object { Figure() rotate y * 165 rotate z * -70 translate <-0.65, 2.55, -2.8> })

#declare FaceLight = <0.55, 0.5, 0.36>;
Featured(object { TrailerElephant() rotate y * 245 scale 0.8 translate <3.5, 0, 1.2> })
Magician() Stretch(Right, 70, 45, Spread) Hand(Left, <-0.22, 1, 0>, Fist) Mood(Grinning) Actor(<-0.95, 0, -0.2>, Eye)
Featured(object { TrailerBall(0.35) translate <0.55, 0.35, -0.6> })
Clown() HandsUp() Foot(Left, <-0.6, 0.4, 0.1>) Mood(Grinning) Actor(<0.62, 0.68, -0.6>, Eye)

// The front row, from behind.
#for (Seat, -3, 3)
    #if (Seat = 2) Hero() RaiseArms() #else Local(Seat + 4) Bareheaded() #end
    #declare FaceLight = (Seat = 2 ? <0.4, 0.3, 0.25> : <0.05, 0.04, 0.08>);
    Look(0, 15) Actor(<Seat * 0.58, -0.85, -4>, <0, 0, 3>)
#end
