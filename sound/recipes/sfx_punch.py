"""A fist landing: the smack of skin, the weight behind it, and a jacket's rustle."""

from studio.dsp import burst, db, fit, mix, reverb, saturate, thump


def make():
    blow = mix(
        (0, db(-14) * burst(400, 2200, 0.09, attack=0.02)),
        (0.022, burst(800, 4500, 0.07)),
        (0.024, burst(160, 900, 0.2)),
        (0.024, db(-6) * thump(210, 62, 0.28)),
        (0.045, db(-10) * burst(1300, 3800, 0.04)),
        (0.08, db(-28) * burst(1000, 5000, 0.3, attack=0.04)))
    return fit(reverb(saturate(blow, 9), "parlor", wet=-15), 0.5)
