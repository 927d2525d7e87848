"""Six steps in boots on dry, gritty ground."""

from studio.dsp import at_peak, burst, db, decay, fit, mix, noise, pan, reverb, rng, samples, through, together

STRIDE = 0.5


def grit(ring):
    """Hundreds of small stones turning under a weight."""
    stones = (rng.random(samples(ring)) < 0.03) * rng.standard_normal(samples(ring))
    sand = 0.04 * noise(ring, 500, 4000)
    return at_peak(through((stones + sand) * decay(ring, ring, attack=0.012), burst(600, 4500, 0.004)))


def step():
    heel = together(burst(70, 420, 0.16, attack=0.003), db(-6) * grit(0.25))
    sole = together(db(-7) * burst(110, 700, 0.12, attack=0.008), db(-5) * grit(0.42))
    return mix((0, heel), (rng.uniform(0.075, 0.1), sole))


def make():
    weights = (0, -1.5, 0, -2, -1.5, -4)
    walk = mix(*((n * STRIDE + n % 2 * 0.02, pan(db(weight) * step(), 0.12 * (-1) ** n))
                 for n, weight in enumerate(weights)))
    return fit(reverb(walk, "parlor", wet=-22), 3.3)
