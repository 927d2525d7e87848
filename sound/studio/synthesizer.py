"""Sounds MIDI messages on FluidSynth, and tunes an instrument before it plays."""

import subprocess
import tempfile
from pathlib import Path
from typing import NamedTuple

import mido
import numpy as np

from .dsp import RATE, samples
from .instruments import DRUM_BANK
from .loudness import momentary

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
FLUIDSYNTH = [
    "fluidsynth", "--quiet", "--no-shell", "--no-midi-in", "--reverb=0", "--chorus=0",
    f"--sample-rate={RATE}", "--audio-file-type=raw", "--audio-file-format=float",
    "-o", "synth.dynamic-sample-loading=1",
]
DRUM_CHANNEL = 9
RING_OUT = 4  # seconds after the last message


class Flaw(NamedTuple):
    """How one key of a sampled instrument differs from what it should be."""
    cents: float = 0
    decibels: float = 0


def synthesize(instrument, events):
    """The mono sound of (seconds, message) events."""
    channel = DRUM_CHANNEL if instrument.bank == DRUM_BANK else 0
    events = [(0, mido.Message("program_change", program=instrument.program)),
              *sorted(events, key=lambda event: event[0])]
    events.append((events[-1][0] + RING_OUT, mido.Message("note_off")))

    midi = mido.MidiFile(ticks_per_beat=500)  # at MIDI's default tempo, a tick is a millisecond
    track, now = midi.add_track(), 0
    for at, message in events:
        addressed = message if message.type == "sysex" else message.copy(channel=channel)
        track.append(addressed.copy(time=round(1000 * at) - now))
        now = round(1000 * at)
    with tempfile.TemporaryDirectory() as folder:
        midi.save(Path(folder, "voice.mid"))
        subprocess.run([*FLUIDSYNTH, "--fast-render=voice.raw", SOUND_FONT, "voice.mid"], cwd=folder, check=True)
        return np.fromfile(Path(folder, "voice.raw"), np.float32).reshape(-1, 2).mean(axis=1, dtype=float)


def stroke(start, end, key, velocity):
    return [(start, mido.Message("note_on", note=key, velocity=velocity)), (end, mido.Message("note_off", note=key))]


def find_flaws(instrument, keys):
    """Plays each key alone and measures it: some samples are 30 cents flat, or 9 dB under the next key's."""
    if not instrument.pitched:
        return {key: Flaw() for key in keys}
    held, apart = 1.5, 3
    scale = synthesize(instrument, [
        event for n, key in enumerate(keys) for event in stroke(n * apart, n * apart + held, key, 75)])
    notes = {key: scale[samples(n * apart) : samples(n * apart + held)] for n, key in enumerate(keys)}
    usual = np.median([momentary(note) for note in notes.values()])
    return {key: Flaw(_cents_off(note, key), momentary(note) - usual) for key, note in notes.items()}


def _cents_off(note, key):
    """The mean distance of the note's energy from the true pitch of its first four harmonics."""
    size = 1 << 18
    power = np.abs(np.fft.rfft(note * np.hanning(len(note)), size))[1:] ** 2
    harmonic = np.fft.rfftfreq(size, 1 / RATE)[1:] / (440 * 2 ** ((key - 69) / 12))
    cents = 1200 * np.log2(harmonic / np.clip(np.round(harmonic), 1, 4))
    return np.average(cents, weights=power * (np.abs(cents) < 60))


def retuning(flaws):
    """The events that tune out the flaws, by the MIDI Tuning Standard."""
    for key, flaw in flaws.items():
        semitone, fraction = divmod(round((key - flaw.cents / 100) * 2**14), 2**14)
        yield 0, mido.Message("sysex", data=(0x7F, 0x7F, 8, 2, 0, 1, key, semitone, *divmod(fraction, 2**7)))
    for control, value in (101, 0), (100, 3), (6, 0):  # select tuning program 0
        yield 0, mido.Message("control_change", control=control, value=value)
