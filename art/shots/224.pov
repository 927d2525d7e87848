// In profile: a hood holds the cup to his shut lips, and a hand from beside him gently pinches his nose.
#include "kit/kit.inc"
#include "kit/touch.inc"
#include "sets/ritual.inc"

Camera(<0.2, 1.5, -5.45>, <0.24, 1.4, -4>, 46)
RitualNight(50)
RitualGround() RitualSite()

#declare HeroPlace = <0, 0, -4.1>;
#declare HeroToward = <2, 0, -4.3>;
Hero() Hips(y * 0.8) Lean(-6, 0, 0) Look(-4, 8) Mood(<0.9, 10, 0.002, -0.45, 0>) Glance(Right * 0.4)
#declare Nose = HeadPoint(NoseTip, HeroPlace, HeroToward);
#declare Mouth = HeadPoint(Lips, HeroPlace, HeroToward);
Actor(HeroPlace, HeroToward)

// The cup is tipped to him, its near rim pressed to his shut lips, so that no gap shows between them and his nose.
#declare BearerPlace = <0.8, 0, -4.0>;
#declare BearerToward = <-1, 0, -4.05>;
#declare Toward = vnormalize((BearerPlace - Mouth) * <1, 0, 1>);
#declare Tip = vnormalize(y - Toward * 0.7);
#declare Rim = Mouth + Toward * 0.07 + y * 0.024;
RitualCultist(5) Hips(y * 0.86) Lean(12, 0, 0) RestArms() Look(-6, -6)
HandTo(Left, Rim - Tip * 0.16, 0.075, Fist, <-1, -1, 0>, BearerPlace, BearerToward)
Hold(Left, object { RitualCup Reorient_Trans(y, vrotate(Tip, -y * BearingOf(BearerToward - BearerPlace))) })
Actor(BearerPlace, BearerToward)
RitualFumes(Rim + <0.06, 0.02, 0.03>, <0.2, 0.3, 0.1>, 1)

// The hood behind him reaches past his face for his nose.
#declare PincherPlace = <0.46, 0, -3.6>;
#declare PincherToward = <-0.5, 0, -6>;
RitualCultist(1) #declare Stature = 1.05; Lean(8, 0, 0) Look(0, -8) RestArms()
HandAlong(Right, Nose + <0.008, -0.004, -0.004>, 0.1, Pinch, <-1, 0.05, -0.35>, PincherPlace, PincherToward)
Actor(PincherPlace, PincherToward)
#for (_n, -2, 3) RitualCultist(_n + 9) Actor(<_n * 0.62 + 0.05, 0.1, -2 + mod(_n, 2) * 0.3>, <0, 0, -6>) #end
// A faint fire far behind him on the near side warms his hair, and falls evenly enough on his cheek to leave it
// one tone.
Lamp(<-2.8, 2.4, -5.0>, RitualFlamelight * 0.18, 3) Lamp(<0.2, 2.6, -2.8>, RitualFlamelight, 1.3)
