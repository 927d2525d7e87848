// Low behind the hero: the gun thrown down in the sand at his feet, and bare footprints that lead away to a dot.
#include "kit/kit.inc"
#include "sets/standoff.inc"

// Bare prints, a little larger than life so that they read from standing height: heel, arch, ball and five toes,
// with a lit ridge of sand thrown up at the toe end.
#macro Prints(_from, _to)
    union {
        #for (_far, 0, vlength(_to - _from), 0.62)
            #local _side = (mod(_far + 0.1, 1.24) < 0.62 ? Left : Right);
            union {
                union {
                    Ellipsoid(<0, 0, 0>, <0.05, 0.004, 0.065>)
                    Ellipsoid(<_side * -0.035, 0, 0.09>, <0.025, 0.004, 0.07>)
                    Ellipsoid(<_side * -0.012, 0, 0.19>, <0.07, 0.004, 0.075>)
                    #for (_toe, -2, 2)
                        #local _toeAt = <_toe * 0.036 - _side * 0.012, 0, 0.3 - abs(_toe + _side * 2) * 0.012>;
                        Ellipsoid(_toeAt, <0.014, 0.004, 0.02>)
                    #end
                    Paint(Walnut)
                }
                object { Ellipsoid(<0, 0, 0.345>, <0.1, 0.006, 0.035>) translate y * -0.0035 Paint(Cream) }
                scale 1.3
                translate <_side * 0.13 + sin(_far * 0.45) * 0.3, 0, _far>
            }
        #end
        Facing(_from, _to)
    }
#end

Camera(<-0.1, 1.05, -5.2>, <0.5, 0.75, 12>, 50)
StandoffLight(65, 15) DesertSky(12, 1.5, 0.47)
// The desert as it is around the standoff, with the scrub kept off the line he ran.
DesertFloor(DesertSand, 0.95) DesertSkyline(2)
Scrub(<-30, 0, 3>, <-2.5, 0, 50>, 300) Scrub(<4.5, 0, 3>, <30, 0, 50>, 280)
Reseed(4)
#for (_n, 1, 14)
    object { Saguaro(Between(3, 5), Moss) translate <Between(-70, 70), 0, Between(45, 110)> }
#end
DesertLandmark(0.86, 24, 40, Clay, Mauve) DesertLandmark(0.2, 9, 20, Clay, Mauve)
StandoffFlock(<0.55, 0.1, 0>, <0.75, 0.2, 0>, 3, 8)

#declare Runner = <1.0, 0, 36>;
Prints(<0, 0, 0.2>, Runner)
StandoffStranger() Run(Left) RaiseArms() Actor(Runner, Runner * 2)
DesertDustTrail(Runner, Runner + <-0.4, 0, -3>, 1.3, Cream, Ochre)
Featured(object {
    StandoffRevolver rotate z * 48 rotate y * 80 scale 1.35 translate <0.45, 0.035, -0.6>
})
Hero() HandsInPockets() Lean(2, 0, 3) Mood(Tired) Look(4, 2) Actor(<-1.25, 0, -1.3>, Runner)
