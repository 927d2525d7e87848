// From the door: every head has turned. The woman sits alone at the bar, beside an empty stool.
#include "kit/kit.inc"
#include "sets/bar.inc"

Camera(<0.1, 1.35, -5.3>, <0, 1.35, 0>, 48)
Bar(Night)
BarPendant(<0.75, 2.35, -0.8>, 1.1) BarPendant(<-0.6, 2.1, -3.7>, 0.8) BarPendant(<0.9, 2.2, -3.2>, 0.8)
BarTable(<-1.15, 0, -2.4>) BarTable(<1.35, 0, -2.2>)
BarPatron(4, <-0.62, 0, -3.25>, <-1.2, 0, -4>) BarPatron(3, <-0.6, 0, -1.9>, <-1.6, 0, -2.6>)
BarPatron(10, <0.86, 0, -3.15>, <1.2, 0, -4>) BarPatron(1, <1.15, 0, -1.5>, <1.6, 0, -2.6>)

Woman() Sit(BarSeat) Hand(Right, <0.22, 1.25, 0.25>, Fist) Hold(Right, Cigarette)
BarStare(<0, 0, -0.4>, <-2, 0, -2.4>, Eye)
Bartender() CrossArms() Actor(<0.62, 0.15, 1.1>, Eye)
Bruiser() BarEyeshine(1) CrossArms() Actor(<-0.95, 0, -0.85>, Eye)
Local(8) BarEyeshine(1) CrossArms() Actor(<1.75, 0, -0.8>, Eye)
