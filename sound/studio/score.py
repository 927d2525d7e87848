"""Reads a score. abc2midi gives the notes; the chord chart and our own directives are read here."""

import re
import subprocess
import tempfile
from dataclasses import dataclass
from fractions import Fraction
from pathlib import Path
from typing import NamedTuple

import mido

from .instruments import INSTRUMENTS, Instrument

# The performer adds accents and strumming of its own, and the chord chart is not for playing.
PLAIN_PLAYING = "%%MIDI nobeataccents\n%%MIDI chordattack 0\n%%MIDI gchordoff\n"


class ScoreError(Exception):
    pass


class Note(NamedTuple):
    start: float  # in quarter notes, as is the end
    end: float
    key: int
    velocity: int


class Chord(NamedTuple):
    start: float
    end: float
    symbol: str


@dataclass
class Voice:
    name: str
    instrument: Instrument
    notes: list[Note]
    level: float  # in LU against the other voices, while it plays
    pan: float
    reverb: float  # in decibels against the voice itself


@dataclass
class Score:
    bar: float  # quarter notes in a bar
    beat: float  # seconds in a quarter note
    room: str
    swing: float  # where in a quarter note its second eighth falls
    warble: float  # cents by which the whole piece sags and recovers
    air: bool  # whether the band is heard close, with its treble and the room's air
    chords: list[Chord]
    voices: list[Voice]

    @property
    def length(self):
        return self.chords[-1].end

    def chord_at(self, position):
        return next(chord for chord in self.chords if position < chord.end)


def read_score(path):
    header, chart, *parts = re.split(r"^(?=V:)", Path(path).read_text(), flags=re.MULTILINE)

    def field(name, default=None):
        found = re.search(rf"^{name}(.+)$", header, re.MULTILINE)
        return found[1].strip() if found else default

    counted_in, per_minute = field("Q:").split("=")
    chords = _read_chart(chart, unit=_quarters(field("L:")))
    return Score(
        bar=_quarters(field("M:")),
        beat=60 / int(per_minute) / _quarters(counted_in),
        room=field("%%room"),
        swing=float(field("%%swing", 0.5)),
        warble=float(field("%%warble", 0)),
        air=field("%%air", "on") == "on",
        chords=chords,
        voices=[_read_voice(header, part, length=chords[-1].end) for part in parts])


def _quarters(fraction):
    return float(4 * Fraction(fraction))


def _read_chart(chart, unit):
    chords, start = [], 0
    for symbol, units in re.findall(r'"([^"]+)"x(\d+)', chart):
        chords.append(Chord(start, start + int(units) * unit, symbol))
        start = chords[-1].end
    return chords


def _read_voice(header, part, length):
    heading, body = part.split("\n", 1)
    name, instrument, options = re.fullmatch(r'V:(\w+) name="([^"]+)"(.*)', heading).groups()
    mix = re.search(r"^%%mix level=(\S+) pan=(\S+) reverb=(\S+)$", body, re.MULTILINE)
    # A note added after the last bar shows where the voice ends, even if it ends in rests.
    *notes, marker = _read_notes(f"{header.rstrip()}\nV:1{options}\n{PLAIN_PLAYING}{_unbroken(body)}C\n", name)
    if marker.start != length:
        raise ScoreError(f"voice {name} lasts {marker.start} quarter notes, and the chords last {length}")
    return Voice(name, INSTRUMENTS[instrument], notes, *map(float, mix.groups()))


def _unbroken(text):
    """A blank line would end the tune."""
    return "".join(line for line in text.splitlines(keepends=True) if line.strip())


def _read_notes(abc, voice_name):
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "voice.abc").write_text(abc)
        said = subprocess.check_output(["abc2midi", "voice.abc", "-o", "voice.mid"], cwd=folder, text=True)
        if complaints := re.findall(r"^(?:Error|Warning).*? : (.*)$", said, re.MULTILINE):
            raise ScoreError(f"voice {voice_name}: {'; '.join(complaints)}")
        midi = mido.MidiFile(Path(folder, "voice.mid"))

    notes, sounding, tick = [], {}, 0
    for message in mido.merge_tracks(midi.tracks):
        tick += message.time
        position = round(24 * tick / midi.ticks_per_beat) / 24  # abc2midi starts notes a tick late
        if message.type == "note_on":
            sounding[message.note] = position, message.velocity
        elif message.type == "note_off":
            start, velocity = sounding.pop(message.note)
            notes.append(Note(start, position, message.note, velocity))
    return sorted(notes)
