"""Proofreads a score: every note must suit its instrument and the chord under it."""

import re

from .performer import release

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
NOTE_NAMES = "C C# D Eb E F F# G Ab A Bb B".split()
CHORD_KINDS = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m6": (0, 3, 7, 9),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "m7b5": (0, 3, 6, 10),
    "dim7": (0, 3, 6, 9),
    "add9": (0, 2, 4, 7),
}


def wrong_notes(score):
    """Yields a line for each note that is out of range, or foreign to its chord without good reason."""
    for voice in score.voices:
        lowest, highest = voice.instrument.compass
        for note in voice.notes:
            where = f"{voice.name}, bar {int(note.start / score.bar) + 1}: {NOTE_NAMES[note.key % 12]}"
            if not lowest <= note.key <= highest:
                yield f"{where} is out of the instrument's range"
            if voice.instrument.pitched and not _is_ornament(note, voice.notes, release(score, voice, note)):
                for chord in score.chords:
                    if chord.start < note.end and note.start < chord.end and note.key % 12 not in _tones(chord):
                        yield f"{where} clashes with {chord.symbol}"


def _is_ornament(note, notes, let_go):
    """A short note that steps on to the next, or a very short one that stepped off the last.

    A string that is left to ring is no ornament: it sounds on against the note that it stepped to.
    """
    steps = [other for other in notes if 1 <= abs(other.key - note.key) <= 2]
    length = note.end - note.start
    return let_go == note.end and (length <= 1.5 and any(other.start == note.end for other in steps)
                                   or length <= 0.5 and any(other.end == note.start for other in steps))


def _tones(chord):
    root, kind, bass = re.fullmatch(r"([A-G][#b]?)(\w*)(?:/(.+))?", chord.symbol).groups()
    return {(_pitch(root) + interval) % 12 for interval in CHORD_KINDS[kind]} | {_pitch(bass or root)}


def _pitch(name):
    return (LETTERS[name[0]] + name.count("#") - name.count("b")) % 12
