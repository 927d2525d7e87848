"""The prairie by night: a few crickets near, a field of them far off, and a low wind."""

import numpy as np

from studio.dsp import (around, at_rms, db, drift, envelope, fold, glide, lowpass, mix, pan, reverb, rng, times,
                        together, whole_frames, wide_noise)
from studio.outdoors import wind

SECONDS = whole_frames(47)
WING_STROKE = 0.021


def chirp(hz, strokes):
    stroke = glide(envelope(WING_STROKE, (0, 1.02 * hz), (WING_STROKE, 0.97 * hz)))
    stroke *= np.sin(np.pi * times(WING_STROKE) / WING_STROKE)
    return mix(*((0.033 * n, stroke * (1 if n else 0.6)) for n in range(strokes)))


def cricket(hz, period, position):
    """It keeps its own time, misses a chirp now and then, and comes and goes on the air."""
    song = chirp(hz, strokes=rng.integers(3, 5))
    beats = np.linspace(0, SECONDS, round(SECONDS / period), endpoint=False) + rng.uniform(0, period)
    chirps = mix(*((at + rng.uniform(0, 0.04), song) for at in beats if rng.random() > 0.08))
    return pan(fold(chirps, SECONDS) * db(5 * drift(SECONDS, 0.12)), position)


def make():
    near = together(cricket(4100, 0.62, -0.6), cricket(3700, 0.81, 0.5), db(-3) * cricket(2700, 0.53, 0.1))
    far = together(*(cricket(rng.uniform(3300, 4700), rng.uniform(0.35, 0.7), rng.uniform(-1, 1)) for _ in range(12)))
    field = wide_noise(SECONDS, 3600, 4300) * db(2 * drift(SECONDS, 25))
    breeze = around(wind(SECONDS, gustiness=3), lambda air: lowpass(air, 600))
    return fold(together(
        at_rms(reverb(near, "street", wet=-9), -4),
        at_rms(reverb(far, "street", wet=3), -9),
        db(-20) * field,
        breeze), SECONDS)
