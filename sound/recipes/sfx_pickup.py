"""Something picked up and pocketed: a scrape, a rustle of cloth, and a clink among the coins."""

from studio.dsp import burst, db, drift, envelope, fit, metal, mix, noise, reverb, wood


def cloth(seconds):
    crumple = db(9 * drift(seconds, 70))
    return noise(seconds, 700, 5000, tilt=-2) * crumple * envelope(seconds, (0, 0), (0.06, 1), (seconds, 0))


def make():
    gesture = mix(
        (0, db(-3) * wood(330, 3000, 0.09)),
        (0.01, db(-22) * cloth(0.22)),
        (0.17, db(-7) * metal(1760, 0.3)),
        (0.17, db(-8) * burst(130, 600, 0.12, attack=0.004)),
        (0.235, db(-5) * metal(2349, 0.42)))
    return fit(reverb(gesture, "parlor", wet=-13), 0.65)
