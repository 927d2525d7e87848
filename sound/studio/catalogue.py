"""Every sound, with the volume that the game plays it at and how loud it is to be at that volume."""

from math import log10
from typing import NamedTuple

from . import loudness


class Entry(NamedTuple):
    volume: float  # must agree with the game's audio manager
    lufs: float  # as heard: the whole of a loop, the loudest moment of an effect
    peak: float  # as heard, in dBFS
    seconds: tuple[float, float]  # the shortest and longest that it may be
    loops: bool = True
    treble: bool = False  # whether it keeps as much treble as recorded music does (see bands.py)
    lean: bool = False  # coded with fewer bits: the long pieces of music, which take most of the room

    @property
    def gain(self):
        """The game's volume in decibels."""
        return 20 * log10(self.volume)

    @property
    def measure(self):
        return loudness.integrated if self.loops else loudness.momentary


def music(volume=0.7, peak=-8, lufs=-23, treble=True):
    return Entry(volume, lufs, peak, (60, 180), treble=treble, lean=True)


def ambience(lufs, volume=0.275, peak=-22):
    return Entry(volume, lufs, peak, (30, 90))


def effect(lufs, volume=0.9, peak=-3, seconds=(0.2, 2)):
    return Entry(volume, lufs, peak, seconds, loops=False)


CATALOGUE = {
    "song_maintheme": music(),
    "song_town": music(),
    "song_church": music(),
    "song_police": music(),
    "song_circusext": music(volume=1),
    "song_circusint": music(volume=1, treble=False),  # the band through the tent wall, which keeps the treble out
    "song_bar": music(),
    # The suspense plays under the chanting and the gunshot, so it is a little quieter than the other
    # pieces, and the chanting with it: that leaves its peaks room enough to pass the limiter all but untouched.
    "song_suspense": music(lufs=-24.5, peak=-11.8),
    "song_interlude": music(),
    "sfx_ambientday": ambience(-34, peak=-19),
    "sfx_ambientnight": ambience(-35, peak=-23),
    "sfx_ambientindoors": ambience(-39, peak=-23),
    "sfx_ambientthunder": ambience(-27, volume=1, peak=-12.5),
    "sfx_chanting": Entry(0.7, -27.5, -18, (20, 90)),
    "sfx_engine": Entry(0.275, -28, -15, (5, 30)),
    "sfx_phone": Entry(0.7, -20, -8, (2, 12)),
    "sfx_pickup": effect(-18),
    "sfx_progress": effect(-17),
    "sfx_door": effect(-18),
    "sfx_lightknock": effect(-17.5),
    "sfx_hardknock": effect(-15, peak=-3.4),
    "sfx_punch": effect(-15, peak=-3.4),
    "sfx_gunshot": effect(-13.5, peak=-6.7, seconds=(0.2, 1)),
    "sfx_footsteps": effect(-21, volume=0.7, peak=-5.5, seconds=(1, 4)),
}

# The most that the game plays at once. The peaks above are chosen so that each group stays
# unclipped even when all its peaks fall on the same sample.
FULLEST_MOMENTS = (
    ("song_suspense", "sfx_chanting", "sfx_ambientindoors", "sfx_gunshot"),
    ("song_suspense", "sfx_chanting", "sfx_ambientnight", "sfx_gunshot"),
    ("sfx_ambientthunder", "sfx_chanting", "sfx_gunshot"),
)
