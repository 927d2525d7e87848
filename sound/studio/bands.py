"""How much of a piece lies in the treble: the energy from 5 to 10 kHz, and above 10 kHz, in decibels under the whole.

Music that keeps too little there sounds as if it came through a wall; recorded music keeps these bands within
BRIGHT_ENOUGH. Run on files, it prints their figures: `python3 -m studio.bands FILE...`.
"""

import subprocess
import sys

import numpy as np
from scipy import signal

from .dsp import RATE

UPPER, TOP = (5000, 10000), (10000, RATE / 2)
# The fewest and most decibels that each band may lie under the whole.
BRIGHT_ENOUGH = {UPPER: (17, 34), TOP: (21, 43)}


def bands(sound):
    """The decibels under the whole of the band from 5 to 10 kHz, and of the band above 10 kHz."""
    hz, power = signal.welch(np.atleast_2d(sound), RATE, nperseg=8192, axis=-1)
    power = power.sum(axis=0)
    return tuple(-10 * np.log10(power[(hz >= low) & (hz < high)].sum() / power.sum()) for low, high in (UPPER, TOP))


def out_of_range(sound):
    """Yields a line for each band that lies outside the range of recorded music."""
    for (low, high), under in zip(BRIGHT_ENOUGH, bands(sound)):
        fewest, most = BRIGHT_ENOUGH[low, high]
        if not fewest <= under <= most:
            yield f"keeps the band from {low / 1000:g} kHz {under:.1f} dB under the whole, not {fewest} to {most}"


def _read(path):
    """Any file that FFmpeg reads; Vorbis goes through the reference decoder, which reads some files that it does not."""
    if path.endswith(".ogg"):
        raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path])
        return np.frombuffer(raw, "<i2").reshape(-1, 2).T / 32768
    raw = subprocess.check_output(["ffmpeg", "-nostdin", "-v", "error", "-i", path, "-ac", "2", "-ar", str(RATE),
                                   "-f", "f32le", "-"])
    return np.frombuffer(raw, np.float32).reshape(-1, 2).T.astype(float)


if __name__ == "__main__":
    for path in sys.argv[1:]:
        upper, top = bands(_read(path))
        print(f"{upper:5.1f} {top:5.1f}  {path}")
