"""Plays one voice of a score with a player's timing, accents and breath."""

import mido
import numpy as np

from .dsp import db, rng, together
from .score import Note
from .synthesizer import find_flaws, retuning, stroke, synthesize

EXPRESSION = 11  # the MIDI controller
BEND_PER_CENT = 8192 / 200


def perform(score, voice):
    """The voice alone and dry, with its last notes left to ring."""
    instrument = voice.instrument
    notes = list(_interpret(score, voice))
    keys = sorted({note.key for note in voice.notes})
    untrue = {key: rng.choice((-1, 1)) * rng.uniform(0.6, 1.2) * instrument.untrue if instrument.untrue else 0
              for key in keys}
    sounds = []
    for program, cents, decibels in ((instrument.program, 0, 0), *instrument.ranks):
        rank = instrument._replace(program=program)
        flaws = find_flaws(rank, keys)
        tuned = {key: flaw._replace(cents=flaw.cents - cents - untrue[key]) for key, flaw in flaws.items()}
        events = list(retuning(tuned))
        for note in notes:
            if instrument.swells:
                events += _breathe(note, instrument)
            evened = note.velocity * db(-flaws[note.key].decibels / 2)  # amplitude goes with velocity squared
            events += stroke(note.start, note.end, note.key, min(round(evened), 127))
        sounds.append(db(decibels) * synthesize(rank, events))
    return instrument.treatment(together(*sounds), score)


def _interpret(score, voice):
    """Yields the notes as played, timed in seconds."""
    def seconds(position):
        whole, part = divmod(position, 1)
        return (whole + (score.swing if part == 0.5 else part)) * score.beat

    instrument = voice.instrument
    lateness = {start: rng.uniform(0, 0.018) for start in sorted({note.start for note in voice.notes})}
    for note in voice.notes:
        strings_below = sum(other.start == note.start and other.key < note.key for other in voice.notes)
        start = seconds(note.start) + lateness[note.start] + strings_below * instrument.strum
        accent = 5 if note.start % score.bar == 0 else 0 if note.start % 1 == 0 else -5
        end = seconds(release(score, voice, note)) - 0.005
        yield Note(max(start - instrument.slow, 0), end - instrument.slow, note.key,
                   note.velocity + accent + rng.integers(-4, 5))


def release(score, voice, note):
    """Where a note is let go: as written, or for one that rings, at the next chord or its own next stroke."""
    if not voice.instrument.rings:
        return note.end
    again = [other.start for other in voice.notes if other.key == note.key and other.start > note.start]
    return max(note.end, min([score.chord_at(note.start).end, *again]))


def _breathe(note, instrument):
    """Yields the controls that shape a note: a long one is slid into, grows, wavers and dies away."""
    length = note.end - note.start
    is_long = length > 0.6
    for t in np.arange(0, length, 0.015):
        strength = np.interp(t / length, (0, 0.35, 0.7, 1), (106, 120, 112, 88)) if is_long else 110
        waver = instrument.vibrato * np.clip((t - 0.3) / 0.5, 0, 1) * np.sin(2 * np.pi * 5.2 * t)
        slide = instrument.scoop * np.exp(-t / 0.05) * is_long
        yield note.start + t, mido.Message("control_change", control=EXPRESSION, value=round(strength))
        yield note.start + t, mido.Message("pitchwheel", pitch=round((waver - slide) * BEND_PER_CENT))
