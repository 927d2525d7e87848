"""A door: the latch drawn, a short creak of the hinge, and the door falling shut."""

from studio.dsp import (at_peak, db, drift, envelope, fit, metal, mix, modes, pulses, reverb, through, thump,
                        together, wood)


def latch():
    return mix((0, db(-4) * metal(1250, 0.06)), (0, db(-8) * wood(300, 2500, 0.08)),
               (0.07, metal(1650, 0.08)), (0.07, db(-5) * wood(220, 2500, 0.11)))


def creak(seconds):
    """A dry hinge sticks and slips, faster as the door gathers speed, and the door's boards sound each slip."""
    rate = envelope(seconds, (0, 35), (0.12, 80), (0.24, 230), (0.42, 310), (seconds, 170))
    slips = pulses(rate * (1 + 0.07 * drift(seconds, 30))) * rate**-0.4 * db(4 * drift(seconds, 45))
    boards = modes((430, 0.04, -4), (760, 0.035, 0), (1180, 0.03, -1), (1730, 0.02, -4), (2650, 0.012, -9))
    return at_peak(through(slips * envelope(seconds, (0, 0.3), (0.15, 1), (0.42, 0.9), (seconds, 0)), boards))


def shut():
    slab = together(wood(100, 1400, 0.3), db(-4) * thump(130, 70, 0.22))
    return mix((0, at_peak(slab)), (0.035, db(-9) * metal(1500, 0.07)))


def make():
    door = mix((0, db(-7) * latch()), (0.16, db(-11) * creak(0.58)), (0.82, shut()))
    return fit(reverb(door, "parlor", wet=-11), 1.35)
