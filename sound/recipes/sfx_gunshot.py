"""A revolver: crack, blast and the street's answer. It is short, so that three in a row are rapid fire."""

from studio.dsp import burst, db, fit, lowpass, mix, reverb, saturate, thump, together


def make():
    shot = together(
        burst(1500, 9000, 0.07, attack=0.0001),
        burst(350, 3000, 0.3, attack=0.0002),
        burst(70, 700, 0.55),
        db(-5) * thump(220, 55, 0.25))
    with_echo = mix((0, shot), (0.115, db(-19) * lowpass(shot, 1800)))
    return fit(lowpass(saturate(reverb(with_echo, "street", wet=-9), 15), 8000), 0.56)
