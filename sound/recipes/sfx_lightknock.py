"""Two knuckles on wood. It is also any small thud: a car door, a drawer, a padlock."""

from studio.dsp import burst, db, fit, lowpass, mix, reverb, saturate, thump, together, wood


def knuckle(panel, hardness):
    rap = together(panel, db(-5) * burst(500, 3500, 0.025), db(-7) * thump(190, 115, 0.12))
    return lowpass(rap, hardness)


def make():
    panel = wood(170, 2200, ring=0.2)
    knocks = mix((0, db(-1.5) * knuckle(panel, 2600)), (0.17, knuckle(panel, 3400)))
    return fit(reverb(saturate(knocks, 3), "parlor", wet=-12), 0.6)
