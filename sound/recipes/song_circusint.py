"""The circus band from inside a trailer: the same performance, through a tin wall, in a small room."""

from studio.dsp import around, db, highpass, lowpass, pan, resonance, reverb
from studio.files import read_master


def through_the_wall(band):
    outside = band.mean(axis=0)
    wall = lowpass(highpass(outside, 80), 750, order=3)
    panels = resonance(outside, 190, q=6) + resonance(outside, 430, q=8)
    window_left_ajar = pan(lowpass(highpass(outside, 900), 3000), 0.6)
    return reverb(wall + db(-9) * panels + db(-19) * window_left_ajar, "trailer", wet=-6)


def make():
    return around(read_master("song_circusext"), through_the_wall)
