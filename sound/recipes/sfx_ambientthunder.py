"""A storm: steady rain, drops close by, and thunder that rolls all round and never strikes."""

import numpy as np

from studio.dsp import (at_rms, burst, db, decay, drift, ending, fold, mix, moments, pan, reverb, rng, samples,
                        through, together, whole_frames, wide_noise)
from studio.loudness import limit
from studio.outdoors import wind

SECONDS = whole_frames(64)


def drops(per_second, low, high, ring):
    def side():
        falls = rng.random(samples(SECONDS)) < per_second * SECONDS / samples(SECONDS)
        return through(falls * rng.random(len(falls)) ** 3, burst(low, high, ring))

    return at_rms(np.array([side(), side()]))


def rain():
    sheet = wide_noise(SECONDS, 400, 8000, tilt=-2.5) * db(2 * drift(SECONDS, 0.2))
    return at_rms(together(sheet, db(-2) * drops(900, 1500, 7000, 0.005), db(-9) * drops(70, 500, 2500, 0.02)))


def thunder():
    """The bolt's bends arrive one after another, each from farther off and duller than the last."""
    seconds = rng.uniform(11, 15)
    bends = db(8 * drift(seconds, 2.5) + 4 * drift(seconds, 18))
    rumble = wide_noise(seconds, 40, 190) * decay(seconds, 1.5 * seconds, attack=1.2)
    growl = wide_noise(seconds, 130, 600, tilt=-3) * decay(seconds, 1.1 * seconds, attack=0.5)
    crackle = wide_noise(seconds, 400, 1800, tilt=-4) * decay(seconds, 0.4 * seconds, attack=0.12)
    roll = ending((rumble + db(-2) * growl + db(-9) * crackle) * bends, seconds)
    return at_rms(reverb(roll, "canyon", wet=-3))


def make():
    """The thunder is held to 3 dB over the rain's own peaks. Left free, its loudest moments would be
    brought under the storm's peak by turning everything down, and the rain would dip with each of them."""
    rolls = mix(*((at, pan(db(rng.uniform(-4, 0)) * thunder(), rng.uniform(-0.5, 0.5)))
                  for at in moments(SECONDS - 5, 8, 14)))
    weather = fold(together(rain(), db(-5) * wind(SECONDS, gustiness=4)), SECONDS)
    highest = 20 * np.log10(np.abs(weather).max())
    return together(weather, limit(fold(db(3) * rolls, SECONDS), highest + 3, reach=0.03))
