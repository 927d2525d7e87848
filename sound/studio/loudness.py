"""Loudness by EBU R128, true peaks, clicks, and a limiter. Mono counts as played on both speakers."""

import numpy as np
from scipy import ndimage, signal

from .dsp import RATE, db, duration, fit, highpass, samples, stereo

# The standard's K-weighting at 44100 Hz: a shelf for the head, then a high-pass.
K_WEIGHTING = [
    [1.53084123, -2.65098000, 1.16907908, 1, -1.66365511, 0.71259543],
    [1, -2, 1, 1, -1.98916967, 0.98919904],
]


def _block_powers(sound):
    """The weighted power of 400 ms blocks, 100 ms apart."""
    weighted = signal.sosfilt(K_WEIGHTING, stereo(fit(sound, duration(sound) + 0.1)))
    energy = np.cumsum((weighted**2).sum(axis=0))[:: samples(0.1)]
    return (energy[4:] - energy[:-4]) / samples(0.4)


def _lufs(power):
    return 10 * np.log10(power) - 0.691


def integrated(sound):
    """The loudness of the whole in LUFS, its pauses left out."""
    powers = _block_powers(sound)
    powers = powers[powers > powers.max() * 1e-6]
    return _lufs(powers[powers > powers.mean() / 10].mean())


def momentary(sound):
    """The loudness of the loudest 400 ms in LUFS: the fair measure of a short effect."""
    return _lufs(_block_powers(sound).max())


def at_loudness(sound, lufs, measure=integrated):
    return sound * db(lufs - measure(sound))


def true_peak(sound):
    """The highest point of the wave in dBFS, between samples too."""
    return 20 * np.log10(np.abs(signal.resample_poly(sound, 4, 1, axis=-1)).max())


def seam_click(loop):
    """The sharpest edge at the seam, in decibels over the sharpest within 0.15 s of it."""
    near = samples(0.15)
    joined = np.roll(loop, RATE, axis=-1)[:, : RATE + near]
    edges = np.abs(highpass(joined, 6000, order=4)).max(axis=0)[-2 * near :]
    edges = np.maximum(edges, db(-70))  # nobody hears less
    seam = np.s_[near - 32 : near + 32]
    return 20 * np.log10(edges[seam].max() / np.delete(edges, seam).max())


def limit(sound, ceiling, reach):
    """Ducks each peak under the ceiling, easing in and out over `reach` seconds. It keeps a loop seamless."""
    needed = db(ceiling) / np.maximum(np.abs(stereo(sound)).max(axis=0), db(ceiling))
    half = int(reach * RATE / 2)
    gain = ndimage.minimum_filter1d(needed, 4 * half + 1, mode="wrap")
    for _ in range(2):
        gain = ndimage.uniform_filter1d(gain, 2 * half + 1, mode="wrap")
    return sound * gain
