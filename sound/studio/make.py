"""Makes the sound named on the command line: its master, its .ogg and its .m4a."""

import importlib
import sys

from . import files
from .band import play_looped
from .catalogue import CATALOGUE
from .dsp import around, duration, ending, highpass, stereo, whole_frames
from .loudness import at_loudness, limit, seam_click
from .score import ScoreError, read_score


def render(name):
    """A sound comes from its recipe if it has one, and else from its score."""
    if (files.SOURCES / "recipes" / f"{name}.py").exists():
        return importlib.import_module(f"recipes.{name}").make()
    return play_looped(read_score(files.SOURCES / "scores" / f"{name}.abc"))


def master(sound, entry):
    """Takes out what is too low to hear, and brings the sound to its loudness under its peak."""
    if entry.loops:
        sound = around(sound, lambda loop: highpass(loop, 30))
    else:
        sound = ending(highpass(sound, 30), whole_frames(duration(sound)))
    for _ in range(3):  # limiting costs a little loudness, which the next round makes up
        sound = at_loudness(sound, entry.lufs - entry.gain, entry.measure)
        sound = limit(sound, entry.peak - entry.gain, reach=0.03 if entry.loops else 0.004)
    return sound


def encode(write, path, sound, entry):
    """A codec's rounding differs at the two ends of a loop, and in muffled music the step can tick.

    Such a loop is written again, a little finer each time, until it does not.
    """
    for finer in range(20):
        write(path, sound, entry.loops, finer, entry.lean)
        if not entry.loops or seam_click(files.decode(path)) <= 0:
            return


def main(name):
    entry = CATALOGUE[name]
    try:
        sound = master(stereo(render(name)), entry)
    except ScoreError as error:
        sys.exit(f"{name}:\n{error}")
    encode(files.write_ogg, files.ogg_path(name), sound, entry)
    encode(files.write_aac, files.aac_path(name), sound, entry)
    files.write_master(name, sound)


if __name__ == "__main__":
    main(sys.argv[1])
