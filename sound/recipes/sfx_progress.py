"""The progress chime: its score, played once and left to die away."""

from studio.band import play_once
from studio.dsp import decay, fit
from studio.files import SOURCES
from studio.score import read_score

SECONDS = 1.8


def make():
    chime = play_once(read_score(SOURCES / "scores" / "sfx_progress.abc"))
    return fit(chime, SECONDS) * decay(SECONDS, ring=6)
