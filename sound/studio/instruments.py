"""The band: which FluidR3 preset each name in a score means, its range, and how it is played."""

from collections.abc import Callable
from typing import NamedTuple

import numpy as np
from scipy import ndimage

from .dsp import at_peak, db, duration, following, highpass, lowpass, noise, overtones, resonance, samples, times

DRUM_BANK = 128


def sustain(sound):
    """A compressor: it halves the top 30 dB of a note's fall, so that a plucked string can hold a tune."""
    power = ndimage.uniform_filter1d(sound**2, samples(0.12))
    return sound * np.maximum(power / power.max(), db(-30) ** 2) ** -0.25


def close_by(sound, score, shut, edge, top, breath):
    """The sample as heard near the player. In a room with air it keeps its treble up to `edge`, where many
    samples turn harsh; above that, the octave that the sample lacks is rebuilt from the one under the edge,
    `top` decibels over it, and breath or bow noise follows the note `breath` decibels under it. Without air
    (a chime that must stay as it was) the edge above `shut` goes."""
    if not score.air:
        return lowpass(sound, shut)
    layers = [lowpass(sound, edge, order=4), db(top) * overtones(sound, edge / 2)]
    if breath is not None:
        layers.append(db(breath) * following(sound, noise(duration(sound), 2500, 14000, tilt=-4)))
    return sum(layers)


def amplifier(sound, score):
    """A small valve amplifier whose tremolo beats about five times a second, in time with the piece.

    Its speaker gives little above 8 kHz."""
    rate = round(5 * score.beat) / score.beat
    tremolo = 1 - 0.25 * (1 - np.cos(2 * np.pi * rate * times(duration(sound))))
    warm = highpass(sound + resonance(sound, 260, q=0.7), 70)
    driven = np.tanh(at_peak(sustain(warm), -2))
    return close_by(driven, score, shut=4500, edge=8500, top=-4, breath=None) * tremolo


def bass_body(sound, score):
    """Trades some depth for the overtones that a small speaker can play, and keeps the fingers' slap."""
    body = highpass(sound + 1.5 * resonance(sound, 330, q=0.6), 55)
    return close_by(body, score, shut=4000, edge=9000, top=6, breath=None)


def tone(low, high, edge=12000, top=0, breath=None):
    """Takes off the boom below `low`; the rest as `close_by` has it, `high` being the edge without air."""
    return lambda sound, score: close_by(highpass(sound, low), score, high, edge, top, breath)


def steam(sound, score):
    """A steam calliope: three ranks of pipes that never quite agree, reedy, with the hiss of the valves.

    The ranks are layered by the performer (see `ranks`); here the hiss and the edge of the reeds."""
    reeds = np.tanh(2 * at_peak(sound, 0)) * np.abs(sound).max() / np.tanh(2)
    return close_by(highpass(reeds, 180), score, shut=6000, edge=14000, top=-2, breath=-22)


class Instrument(NamedTuple):
    program: int
    compass: tuple[int, int]  # the lowest and highest MIDI keys that it can play
    treatment: Callable  # of the sound and the score
    bank: int = 0
    pitched: bool = True
    rings: bool = False  # notes sound on until the chord changes
    strum: float = 0  # seconds between the notes of a chord
    slow: float = 0  # seconds that it takes to speak, by which it is played early
    swells: bool = False  # one note at a time, each shaped by breath or bow
    vibrato: float = 0  # cents, on the long notes of an instrument that swells
    scoop: float = 0  # cents from which it slides up to a long note
    ranks: tuple = ()  # (program, cents, decibels) of further samples sounded with each note
    untrue: float = 0  # cents by which each key is out of tune, one way or the other


INSTRUMENTS = {
    "tremolo guitar": Instrument(27, (38, 81), amplifier, strum=0.022),
    "nylon guitar": Instrument(24, (40, 81), tone(100, 7000, edge=14000), rings=True, strum=0.02),
    "steel guitar": Instrument(25, (40, 81), tone(110, 6000, edge=14000, top=-3), rings=True, strum=0.014),
    "jazz guitar": Instrument(26, (40, 81), tone(120, 6000, edge=12000, top=-4), strum=0.012),
    "banjo": Instrument(105, (48, 81), tone(150, 6000, edge=14000, top=-4), strum=0.012),
    "harp": Instrument(46, (24, 103), tone(70, 9000, edge=8000, top=6), rings=True),
    "upright bass": Instrument(32, (28, 60), bass_body),
    "bowed bass": Instrument(43, (28, 60), tone(45, 2500, edge=8000, breath=-30)),
    "cello": Instrument(42, (36, 76), tone(70, 5000, edge=12000, breath=-28), slow=0.07, swells=True),
    "pizzicato": Instrument(45, (28, 84), tone(50, 7000, edge=14000), slow=0.03),
    "tremolo strings": Instrument(44, (36, 96), tone(150, 6000, edge=14000, breath=-30), slow=0.05),
    "slow strings": Instrument(49, (36, 96), tone(120, 5000, edge=14000, breath=-32), slow=0.1),
    # A harmonica's reeds turn shrill when opened further, and so does a muted trumpet's buzz.
    "harmonica": Instrument(22, (60, 96), tone(200, 3000, edge=8000, top=-8, breath=-32),
                            swells=True, vibrato=12, scoop=55),
    "whistler": Instrument(78, (67, 96), tone(300, 6000, edge=14000, breath=-26), swells=True, scoop=40),
    "clarinet": Instrument(71, (50, 89), tone(120, 6000, edge=13000, breath=-28), swells=True, vibrato=5),
    "bassoon": Instrument(70, (34, 75), tone(80, 5000, edge=8000, top=3, breath=-28), swells=True, vibrato=7),
    "muted trumpet": Instrument(59, (54, 82), tone(200, 4500, edge=8000, top=-4, breath=-34),
                                swells=True, vibrato=12, scoop=45),
    "horn": Instrument(60, (41, 77), tone(80, 4000, edge=9000)),
    "trombone": Instrument(57, (40, 72), tone(80, 4000, edge=10000, breath=-30), swells=True, vibrato=10, scoop=70),
    "tuba": Instrument(58, (28, 58), tone(45, 3000, edge=7000)),
    "reed organ": Instrument(20, (29, 89), tone(110, 3200, edge=10000, breath=-30)),
    "pipe organ": Instrument(19, (36, 96), tone(50, 900, edge=6000, top=-6, breath=-34)),
    "accordion": Instrument(21, (53, 93), tone(150, 5000, edge=12000, breath=-30), swells=True),
    "calliope": Instrument(82, (55, 96), steam, ranks=((20, 7, -12), (21, -6, -4)), untrue=9),
    "saloon piano": Instrument(3, (21, 108), tone(60, 6500, edge=10000, top=-8), strum=0.005),
    "celesta": Instrument(8, (60, 108), tone(150, 9000, edge=9000, top=4), rings=True),
    "glockenspiel": Instrument(9, (72, 108), tone(300, 8000, edge=16000)),
    "vibraphone": Instrument(11, (53, 89), tone(120, 3000, edge=14000)),
    "tubular bell": Instrument(14, (60, 77), tone(120, 3500, edge=14000), rings=True),
    "choir": Instrument(52, (48, 81), tone(130, 4500, edge=14000, breath=-32), slow=0.06),
    "timpani": Instrument(47, (38, 57), tone(45, 2500, edge=10000)),
    "woodblock": Instrument(115, (55, 79), tone(200, 5000, edge=14000), pitched=False),
    "brushes": Instrument(40, (35, 51), tone(45, 9000, edge=16000), bank=DRUM_BANK, pitched=False),
}
