"""The town chanting its own name and some words of no language, on the B under the suspense music.

Each singer is made alone: a buzzing throat, shaped by a moving mouth. They differ in pitch, size
and timing, and it is those differences that make a crowd.
"""

from typing import NamedTuple

import numpy as np
from scipy import ndimage

from studio.dsp import (at_rms, db, drift, envelope, fold, lowpass, noise, pan, pulses, reverb, rng, samples,
                        sweep, together, whole_frames)

# Each line is eight beats with its breath. A syllable is (phonemes, beats, semitones from B).
CHANT = (
    (("kel", 1, 0), ("va", 1, 0), ("ra", 1.6, 0), ("", 0.4, 0), ("ho", 1, 0), ("ma", 1, -2), ("lum", 1.4, 0)),
    (("kel", 1, 0), ("va", 1, 1), ("ra", 1.6, 0), ("", 0.4, 0), ("sa", 0.5, 0), ("ku", 0.5, 0), ("mo", 2.4, 0)),
    (("kel", 1, 0), ("va", 1, 0), ("ra", 1.6, 0), ("", 0.4, 0), ("ve", 1, 0), ("ru", 1, -2), ("ham", 1.4, 0)),
    (("kel", 1, 0), ("va", 1, 3), ("ra", 1.6, 0), ("", 0.4, 0), ("ha", 1, 1), ("ko", 1, 0), ("rum", 1.4, 0)),
)
VERSES = 2
SECONDS = whole_frames(38.4)  # the suspense music's tempo
BEAT = SECONDS / (VERSES * len(CHANT) * 8)
SEAM = 12.1 * BEAT  # the loop is cut in the hiss of "sa", which hides the join
LOW_B = 123.47


class Mouth(NamedTuple):
    first: float  # the three formants of a man's voice, in hertz
    second: float
    third: float
    voice: float = 1
    breath: float = 0.05
    hiss: float = 0


VOWELS = {
    "a": Mouth(720, 1150, 2500),
    "e": Mouth(540, 1780, 2480),
    "o": Mouth(480, 820, 2450),
    "u": Mouth(340, 750, 2300, voice=0.9),
}
CONSONANTS = {
    "h": Mouth(650, 1150, 2500, voice=0, breath=0.4),
    "k": Mouth(350, 1800, 2200, voice=0, breath=0.7, hiss=0.1),
    "l": Mouth(350, 1000, 2700, voice=0.55),
    "m": Mouth(250, 1000, 2200, voice=0.45, breath=0),
    "r": Mouth(360, 1100, 1550, voice=0.5),
    "s": Mouth(350, 1500, 2600, voice=0, breath=0, hiss=0.25),
    "v": Mouth(260, 1050, 2200, voice=0.22, hiss=0.04),
}
CLOSED = Mouth(400, 1200, 2400, voice=0, breath=0)
CONSONANT_SECONDS = 0.09
GLIDE_SECONDS = 0.05


def phonemes():
    """Yields (start, end, mouth, semitones) for one singer's way through the chant."""
    for number, line in enumerate(CHANT * VERSES):
        at = number * 8 * BEAT + rng.uniform(0, 0.08)
        for syllable, beats, semitones in line:
            start = at + rng.uniform(-0.015, 0.015)
            vowel_seconds = beats * BEAT - (len(syllable) - 1) * CONSONANT_SECONDS
            for letter in syllable:
                end = start + (vowel_seconds if letter in VOWELS else CONSONANT_SECONDS)
                yield start, end, VOWELS.get(letter) or CONSONANTS[letter], semitones
                start = end
            at += beats * BEAT


def singer(hz, size):
    """One voice. `size` scales the formants: a smaller throat has higher ones."""
    steps_a_second = 200
    steps = np.arange(0, SECONDS, 1 / steps_a_second)
    plan = np.tile([*CLOSED, 0.0], (len(steps), 1))
    for start, end, mouth, semitones in phonemes():
        plan[(start <= steps) & (steps < end)] = *mouth, semitones
    plan = ndimage.uniform_filter1d(plan, round(GLIDE_SECONDS * steps_a_second), axis=0)
    *formants, voice, breath, hiss, semitones = plan.T

    def follow(values):
        return envelope(SECONDS, *zip(steps, values))

    def tract(frequency, t):
        centers = [size * np.interp(t, steps, formant) for formant in formants] + [size * 3300, size * 4200]
        gains = [center**2 / np.abs(center**2 - frequency**2 + 1j * width * frequency)
                 for center, width in zip(centers, (110, 120, 170, 250, 300))]
        return np.prod(np.broadcast_arrays(*gains), axis=0)

    # A voice starts each syllable a little flat, and is never quite steady.
    voice = np.maximum(follow(voice), 0)
    pitch = follow(semitones) - 0.9 * (1 - voice) + 0.25 * drift(SECONDS, 0.7) + 0.2 * drift(SECONDS, 9)
    throat = at_rms(lowpass(pulses(hz * 2 ** (pitch / 12)), 120, order=1))
    source = throat * voice * db(3 * drift(SECONDS, 0.6)) + 0.5 * noise(SECONDS, 400, 5000, tilt=-5) * follow(breath)
    chest = 0.4 * lowpass(throat * voice, 300)
    return at_rms(sweep(source, tract)) + chest + noise(SECONDS, 3500, 8000) * follow(hiss)


def section(count, hz, size):
    return together(*(
        pan(db(rng.uniform(-5, 0)) * singer(hz * rng.uniform(0.99, 1.01), size * rng.uniform(0.94, 1.06)), place)
        for place in np.linspace(-0.8, 0.8, count)))


def make():
    old_men, men, women = section(4, LOW_B / 2, 0.92), section(14, LOW_B, 1), section(8, 2 * LOW_B, 1.16)
    crowd = reverb(together(db(-1) * old_men, men, db(-3) * women), "canyon", wet=-5)
    return np.roll(fold(crowd, SECONDS), -samples(SEAM), axis=-1)
