"""One heavy blow on timber, and what it shakes loose. It is also an ax, a fall, the ground giving way."""

from studio.dsp import burst, db, fit, metal, mix, reverb, saturate, thump, together, wood


def make():
    blow = together(
        wood(95, 1900, ring=0.5),
        db(-1) * wood(260, 2600, ring=0.22),
        db(-9) * thump(150, 58, 0.4),
        db(-2) * burst(150, 1100, 0.3),
        db(-4) * burst(700, 4500, 0.05))
    shaken = mix(
        (0, saturate(blow, 8)),
        (0.075, db(-11) * wood(150, 2400, ring=0.2)),
        (0.13, db(-22) * metal(1100, 0.07)),
        (0.16, db(-19) * wood(240, 2800, ring=0.13)),
        (0.225, db(-27) * wood(300, 3000, ring=0.1)))
    return fit(reverb(shaken, "office", wet=-11), 0.95)
