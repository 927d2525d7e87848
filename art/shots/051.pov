// The storage room on the first morning, from the door: pale light through the barred window, thick with dust,
// over old brooms, a box of robes and the locked cellar doors.
#include "kit/kit.inc"
#include "sets/church.inc"

Camera(<0.35, 1.55, -2.9>, <-0.1, 0.75, 1>, 62)
ChurchStorage(ChurchFirstMorning)
// The dust the brooms have never troubled, hanging in the window's light.
ChurchRays(<RimSide * 1.9, 1.28, 0.7>, 0.7, 2.6, 0.7)
Reseed(51)
#for (Mote, 1, 70)
    #declare Far = Between(0.2, 2.4);
    #declare Speck = <RimSide * 1.9, Between(1.3, 1.95), Between(0.3, 1.1)> - ChurchSunWay * Far;
    sphere { Speck, EyePixel * vlength(Speck - Eye) * 0.55 Glow(Cream) Airy() }
#end
