"""Decodes every finished file, prints a table of measurements, and fails on any fault."""

import struct
import sys

import numpy as np

from . import bands, files
from .catalogue import CATALOGUE, FULLEST_MOMENTS
from .dsp import RATE, db, duration, samples
from .loudness import seam_click, true_peak

MOST_MEGABYTES = 40


def declared_length(path):
    """The length that a player works out from an .m4a file: its duration less the edit list's start."""
    data = path.read_bytes()
    (media_duration,) = struct.unpack_from(">I", data, data.index(b"mdhd") + 20)
    (media_time,) = struct.unpack_from(">I", data, data.index(b"elst") + 16)
    return media_duration - media_time


def onset(sound):
    """Seconds until the sound first comes within 30 dB of its peak."""
    level = np.abs(sound).max(axis=0)
    return np.argmax(level > db(-30) * level.max()) / RATE


def faults_of(sound, entry, length):
    shortest, longest = entry.seconds
    if sound.shape[-1] != length:
        yield f"has {sound.shape[-1]} samples, and its master has {length}"
    if not shortest <= duration(sound) <= longest:
        yield f"lasts {duration(sound):.1f} s"
    if abs(entry.measure(sound) + entry.gain - entry.lufs) > 0.7:
        yield "misses its loudness"
    if true_peak(sound) > -1:
        yield "peaks over -1 dBFS"
    if entry.treble:
        yield from bands.out_of_range(sound)
    if entry.loops and seam_click(sound) > 0:
        yield "clicks at the seam"
    if not entry.loops and onset(sound) > 0.025:
        yield "starts late"
    if not entry.loops and np.abs(sound[..., -samples(0.002) :]).max() > db(-55):
        yield "is cut off"


def main():
    faults, heard_peaks, lengths = [], {}, {}
    print("Loudness is integrated for loops, and that of the loudest 400 ms for effects.\n")
    print("Bands: decibels under the whole, from 5 to 10 kHz and above 10 kHz.\n")
    print("| File | Seconds | LUFS | True peak | Volume | LUFS at that volume | Bands |\n|---|--:|--:|--:|--:|--:|--:|")
    for name, entry in CATALOGUE.items():
        lengths[name] = files.read_master(name).shape[-1]
        if declared_length(files.aac_path(name)) != lengths[name]:
            faults.append(f"{name}.m4a declares the wrong length")
        for path in files.ogg_path(name), files.aac_path(name):
            sound = files.decode(path)
            faults += [f"{path.name} {fault}" for fault in faults_of(sound, entry, lengths[name])]
            lufs, peak = entry.measure(sound), true_peak(sound)
            heard_peaks[name] = max(heard_peaks.get(name, 0), db(peak + entry.gain))
            treble = "{:.1f} / {:.1f}".format(*bands.bands(sound)) if entry.loops else ""
            print(f"| {path.name} | {duration(sound):.2f} | {lufs:.1f} | {peak:.1f} "
                  f"| {entry.volume} | {lufs + entry.gain:.1f} | {treble} |")

    print("\nThe fullest moments, with every peak on the same sample (1 is full scale):\n")
    for names in FULLEST_MOMENTS:
        total = sum(heard_peaks[name] for name in names)
        print(f"- {' + '.join(names)}: {total:.2f}")
        if total >= 1:
            faults.append(f"{' + '.join(names)} can clip")

    if lengths["song_circusext"] != lengths["song_circusint"]:
        faults.append("the two circus tracks differ in length")
    megabytes = sum(path.stat().st_size for path in files.FINISHED.glob("*/*")) / 1e6
    print(f"\nAll files: {megabytes:.1f} MB")
    if megabytes >= MOST_MEGABYTES:
        faults.append(f"the files take {megabytes:.1f} MB")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main()
