"""An old V8 from the driver's seat: an uneven exhaust beat, ticking valves and the road."""

import numpy as np

from studio.dsp import (at_rms, burst, db, drift, fold, modes, pulses, rng, through, together, whole_frames,
                        wide_noise)

SECONDS = whole_frames(12)
CYCLES = 118  # of all eight cylinders in one loop: about 1200 revolutions a minute
CYLINDERS = (1, 0.55, 0.9, 0.4, 0.65, 1, 0.45, 0.75)  # their unequal strengths make the burble


def firings():
    rate = 8 * CYCLES / SECONDS * (1 + 0.035 * drift(SECONDS, 0.4))
    train = pulses(rate)
    cylinder = np.round(np.cumsum(rate) / len(rate) * SECONDS).astype(int) % 8
    return train * np.take(CYLINDERS, cylinder) * db(1.5 * drift(SECONDS, 40))


def make():
    fired = firings()
    exhaust = modes((78, 0.07, -7), (150, 0.05, -2), (255, 0.035, 0), (410, 0.025, -1), (690, 0.015, -5))
    beat = at_rms(fold(through(fired, exhaust), SECONDS))
    valves = at_rms(fold(through(fired * rng.random(len(fired)), burst(1200, 3800, 0.006)), SECONDS))
    gas = at_rms(wide_noise(SECONDS, 200, 1400, tilt=-3) * np.maximum(beat, 0))
    road = wide_noise(SECONDS, 50, 1500, tilt=-4)
    return together(beat, db(-25) * valves, db(-11) * gas, db(-12) * road)
