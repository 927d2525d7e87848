"""Plays a whole score: proofreads it, balances its voices by measurement and puts them in a room."""

import numpy as np
from scipy import ndimage

from .dsp import at_rms, drift, duration, fold, pan, reverb, together, whole_frames
from .harmony import wrong_notes
from .loudness import at_loudness
from .performer import perform
from .score import ScoreError


def play_once(score):
    if faults := list(wrong_notes(score)):
        raise ScoreError("\n".join(faults))
    return together(*(_stem(score, voice) for voice in score.voices))


def play_looped(score):
    seconds = whole_frames(score.length * score.beat)
    score.beat = seconds / score.length
    loop = fold(play_once(score), seconds)
    return _warble(loop, score.warble) if score.warble else loop


def _stem(score, voice):
    dry = pan(perform(score, voice), voice.pan)
    return at_loudness(reverb(dry, score.room, voice.reverb, air=score.air), voice.level)


def _warble(loop, cents):
    """Plays a loop at an unsteady speed, about `cents` from true, and ends on time."""
    off_speed = at_rms(drift(duration(loop), 0.9)) * (2 ** (cents / 1200) - 1)
    position = np.arange(loop.shape[-1]) + np.cumsum(off_speed)
    return np.array([ndimage.map_coordinates(side, [position], mode="grid-wrap") for side in loop])
