"""A quiet room: the hum of the mains, the air, and a clock on the wall."""

import numpy as np

from studio.dsp import (at_rms, db, drift, fold, metal, mix, pan, reverb, rng, times, together, whole_frames,
                        wide_noise, wood)

TICKS = 40
SECONDS = whole_frames(TICKS)


def hum():
    mains = round(60 * SECONDS) / SECONDS  # a whole number of cycles in the loop
    harmonics = ((1, -6), (2, 0), (3, -10), (4, -7), (6, -14), (8, -20), (10, -26))
    return at_rms(sum(
        np.sin(2 * np.pi * (n * mains * times(SECONDS) + rng.random())) * db(gain + 2 * drift(SECONDS, 0.2))
        for n, gain in harmonics))


def escapement(hz):
    return mix(
        (0, db(-5) * metal(hz, 0.03)),
        (0.002, wood(hz / 4, 3500, 0.09)),
        (0.03, db(-14) * metal(1.3 * hz, 0.02)))


def clock():
    tick_tock = escapement(2300), db(-1.5) * escapement(1750)
    return mix(*(((n + 0.5) * SECONDS / TICKS, db(rng.uniform(-1.5, 0)) * tick_tock[n % 2]) for n in range(TICKS)))


def make():
    air = wide_noise(SECONDS, 50, 1800, tilt=-6) * db(1.5 * drift(SECONDS, 0.15))
    wall_clock = reverb(pan(clock(), 0.4), "parlor", wet=-6)
    # The clock no louder than the ambience's peak lets it be, so that its ticks hardly turn the room down.
    return fold(together(air, db(-3) * hum(), db(16.5) * wall_clock), SECONDS)
