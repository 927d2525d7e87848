"""A motel telephone: a clapper shaken between two gongs, then the pause."""

import numpy as np

from studio.dsp import burst, db, fold, mix, modes, reverb, rng, whole_frames

SECONDS = whole_frames(5)
RINGING = 1.7
STROKES_A_SECOND = 20


def gong(hz):
    return modes((hz, 1.5, -2), (hz * 1.004, 1.3, -8), (hz * 2.43, 0.9, 0), (hz * 4.21, 0.4, -7), (hz * 6.3, 0.2, -14))


def strokes(bell, first):
    """Each stroke stops most of the one before it, which is what makes the bell trill."""
    starts = np.arange(first, RINGING, 1 / STROKES_A_SECOND)
    damped = bell * db(-0.005 * np.arange(len(bell)))
    for at in starts:
        yield at, db(rng.uniform(-2, 0)) * damped
        yield at, db(-13) * burst(500, 5000, 0.012)
    yield starts[-1] + 1 / STROKES_A_SECOND, db(-4) * bell


def make():
    ring = mix(*strokes(gong(830), 0.005), *strokes(gong(1040), 0.005 + 0.5 / STROKES_A_SECOND))
    return fold(reverb(ring, "parlor", wet=-9), SECONDS)
