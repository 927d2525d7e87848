"""What the outdoor ambiences have in common."""

import numpy as np

from .dsp import at_rms, db, drift, wide_noise


def wind(seconds, gustiness):
    """A loop of wind at 0 dB RMS, whose gusts are about `gustiness` decibels strong.

    A gust is louder and also higher: it moves the sound up through a row of narrow bands,
    and stirs the dry grass at the top.
    """
    gust = drift(seconds, 0.22) + 0.25 * drift(seconds, 1.3)
    howl = sum(
        wide_noise(seconds, hz / 1.06, hz * 1.06) * np.exp(-(((gust - strength) / 0.45) ** 2))
        for strength, hz in zip(np.linspace(-1, 1.2, 9), np.geomspace(260, 820, 9)))
    air = wide_noise(seconds, 70, 1100, tilt=-3)
    grass = wide_noise(seconds, 1800, 7000, tilt=-3) * db(gustiness * gust + 3 * drift(seconds, 7))
    return at_rms((air + db(-6) * howl + db(-19) * grass) * db(gustiness * gust))
