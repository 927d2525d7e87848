"""The prairie by day: wind in dry grass, far birds, and a grasshopper now and then."""

import numpy as np

from studio.dsp import (db, envelope, fold, glide, mix, moments, noise, pan, reverb, rng, times, together,
                        whole_frames)
from studio.outdoors import wind

SECONDS = whole_frames(58)


def whistle(seconds, start_hz, middle_hz, end_hz):
    hz = envelope(seconds, (0, start_hz), (0.3 * seconds, middle_hz), (seconds, end_hz))
    hz *= 1 + 0.012 * np.sin(2 * np.pi * 45 * times(seconds))
    return (glide(hz) + db(-22) * glide(2 * hz)) * np.sin(np.pi * times(seconds) / seconds) ** 1.5


def lark():
    """Two slurred whistles and a tumble of short ones, never twice the same."""
    hz = rng.uniform(2300, 3100)
    tumble = ((0.58 + 0.085 * n, db(-2 - n) * whistle(0.065, *hz * rng.uniform(0.75, 1.3, 3)))
              for n in range(rng.integers(2, 7)))
    up, down = whistle(0.22, hz, 1.25 * hz, 1.2 * hz), whistle(0.24, 1.1 * hz, 0.9 * hz, 0.8 * hz)
    return mix((0, up), (0.28, down), *tumble)


def grasshopper():
    seconds = rng.uniform(1.2, 2.6)
    wings = np.sin(np.pi * rng.uniform(24, 32) * times(seconds)) ** 6
    return noise(seconds, 5000, 7500) * wings * np.sin(np.pi * times(seconds) / seconds)


def scattered(call, shortest_gap, longest_gap):
    return mix(*((at, pan(db(rng.uniform(-7, 0)) * call(), rng.uniform(-0.8, 0.8)))
                 for at in moments(SECONDS - 2, shortest_gap, longest_gap)))


def make():
    birds = reverb(scattered(lark, 4, 9), "street", wet=-1)
    insects = scattered(grasshopper, 5, 11)
    return fold(together(wind(SECONDS, gustiness=4), db(-5) * birds, db(-13) * insects), SECONDS)
