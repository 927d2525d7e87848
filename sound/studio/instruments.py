"""The band: which FluidR3 preset each name in a score means, its range, and how it is played."""

from collections.abc import Callable
from typing import NamedTuple

import numpy as np
from scipy import ndimage

from .dsp import at_peak, db, duration, highpass, lowpass, resonance, samples, times

DRUM_BANK = 128


def sustain(sound):
    """A compressor: it halves the top 30 dB of a note's fall, so that a plucked string can hold a tune."""
    power = ndimage.uniform_filter1d(sound**2, samples(0.12))
    return sound * np.maximum(power / power.max(), db(-30) ** 2) ** -0.25


def amplifier(sound, beat):
    """A small valve amplifier whose tremolo beats about five times a second, in time with the piece."""
    rate = round(5 * beat) / beat
    tremolo = 1 - 0.25 * (1 - np.cos(2 * np.pi * rate * times(duration(sound))))
    warm = highpass(sound + resonance(sound, 260, q=0.7), 70)
    return lowpass(np.tanh(at_peak(sustain(warm), -2)), 4500) * tremolo


def bass_body(sound, beat):
    """Trades some depth for the overtones that a small speaker can play."""
    return lowpass(highpass(sound + 1.5 * resonance(sound, 330, q=0.6), 55), 4000)


def tone(low, high):
    """A treatment that takes off the boom below one frequency and the edge above another."""
    return lambda sound, beat: lowpass(highpass(sound, low), high)


class Instrument(NamedTuple):
    program: int
    compass: tuple[int, int]  # the lowest and highest MIDI keys that it can play
    treatment: Callable  # of the sound and the seconds in a beat
    bank: int = 0
    pitched: bool = True
    rings: bool = False  # notes sound on until the chord changes
    strum: float = 0  # seconds between the notes of a chord
    slow: float = 0  # seconds that it takes to speak, by which it is played early
    swells: bool = False  # one note at a time, each shaped by breath or bow
    vibrato: float = 0  # cents, on the long notes of an instrument that swells
    scoop: float = 0  # cents from which it slides up to a long note


INSTRUMENTS = {
    "tremolo guitar": Instrument(27, (38, 81), amplifier, strum=0.022),
    "nylon guitar": Instrument(24, (40, 81), tone(100, 7000), rings=True, strum=0.02),
    "steel guitar": Instrument(25, (40, 81), tone(110, 6000), rings=True, strum=0.014),
    "jazz guitar": Instrument(26, (40, 81), tone(120, 6000), strum=0.012),
    "banjo": Instrument(105, (48, 81), tone(150, 6000), strum=0.012),
    "harp": Instrument(46, (24, 103), tone(70, 9000), rings=True),
    "upright bass": Instrument(32, (28, 60), bass_body),
    "bowed bass": Instrument(43, (28, 60), tone(45, 2500)),
    "cello": Instrument(42, (36, 76), tone(70, 5000), slow=0.07, swells=True),
    "pizzicato": Instrument(45, (28, 84), tone(50, 7000), slow=0.03),
    "tremolo strings": Instrument(44, (36, 96), tone(150, 6000), slow=0.05),
    "slow strings": Instrument(49, (36, 96), tone(120, 5000), slow=0.1),
    "harmonica": Instrument(22, (60, 96), tone(200, 3000), swells=True, vibrato=12, scoop=55),
    "whistler": Instrument(78, (67, 96), tone(300, 6000), swells=True, scoop=40),
    "clarinet": Instrument(71, (50, 89), tone(120, 6000), swells=True, vibrato=5),
    "bassoon": Instrument(70, (34, 75), tone(80, 5000), swells=True, vibrato=7),
    "muted trumpet": Instrument(59, (54, 82), tone(200, 4500), swells=True, vibrato=12, scoop=45),
    "horn": Instrument(60, (41, 77), tone(80, 4000)),
    "trombone": Instrument(57, (40, 72), tone(80, 4000), swells=True, vibrato=10, scoop=70),
    "tuba": Instrument(58, (28, 58), tone(45, 3000)),
    "reed organ": Instrument(20, (29, 89), tone(110, 3200)),
    "pipe organ": Instrument(19, (36, 96), tone(50, 900)),
    "accordion": Instrument(21, (53, 93), tone(150, 5000), swells=True),
    "calliope": Instrument(82, (55, 96), tone(180, 6000)),
    "saloon piano": Instrument(3, (21, 108), tone(60, 6500), strum=0.005),
    "celesta": Instrument(8, (60, 108), tone(150, 9000), rings=True),
    "glockenspiel": Instrument(9, (72, 108), tone(300, 8000)),
    "vibraphone": Instrument(11, (53, 89), tone(120, 3000)),
    "tubular bell": Instrument(14, (60, 77), tone(120, 3500), rings=True),
    "choir": Instrument(52, (48, 81), tone(130, 4500), slow=0.06),
    "timpani": Instrument(47, (38, 57), tone(45, 2500)),
    "woodblock": Instrument(115, (55, 79), tone(200, 5000), pitched=False),
    "brushes": Instrument(40, (35, 51), tone(45, 9000), bank=DRUM_BANK, pitched=False),
}
