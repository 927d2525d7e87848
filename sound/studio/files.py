"""Where the files are, and how each format is written and read back. All are stereo."""

import subprocess
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from .dsp import AAC_FRAME, RATE

SOURCES = Path(__file__).resolve().parent.parent
MASTERS = SOURCES.parent / "build" / "sound"
FINISHED = SOURCES.parent / "snd"

FFMPEG = ["ffmpeg", "-nostdin", "-v", "error", "-y"]
REPEATABLE = ["-fflags", "+bitexact", "-flags", "+bitexact", "-map_metadata", "-1"]
MARGIN = 64 * AAC_FRAME  # long enough for an encoder to settle


def ogg_path(name):
    return FINISHED / "ogg" / f"{name}.ogg"


def aac_path(name):
    return FINISHED / "aac" / f"{name}.m4a"


def write_master(name, sound):
    MASTERS.mkdir(parents=True, exist_ok=True)
    wavfile.write(MASTERS / f"{name}.wav", RATE, sound.T.astype(np.float32))


def read_master(name):
    return wavfile.read(MASTERS / f"{name}.wav")[1].T.astype(float)


def write_ogg(path, sound, loops, finer, lean=False):
    length = sound.shape[-1]
    _encode(_with_margins(sound, loops, 0, MARGIN), path,
            "-c:a", "libvorbis", "-q:a", str((3.5 if lean else 4.5) + finer / 4),
            "-bsf:a", rf"noise=amount=0:drop=gte(pts\,{length}),setts=duration=min(DURATION\,{length}-PTS)")


def write_aac(path, sound, loops, finer, lean=False):
    """Writes one frame of priming, which the edit list skips, and then exactly the sound's own frames."""
    _encode(_with_margins(sound, loops, MARGIN, MARGIN), path,
            "-af", f"asetpts=N-{MARGIN}",
            "-c:a", "aac", "-aac_pns", "0", "-b:a", f"{(112 if lean else 128) + 2 * finer}k",
            "-bsf:a", rf"noise=amount=0:drop=lt(pts\,-{AAC_FRAME})+gte(pts\,{sound.shape[-1]})",
            "-movie_timescale", str(RATE), "-movflags", "+faststart")


def _with_margins(sound, loops, before, after):
    """Coded frames overlap, so those at a loop's seam must be coded against what is heard across it.

    The encoder is given margins from the loop's other end, and their packets are then dropped
    (by FFmpeg's `noise` filter, which here adds none).
    """
    return np.pad(sound, [(0, 0), (before, after)], "wrap" if loops else "constant")


def _encode(sound, path, *options):
    path.parent.mkdir(parents=True, exist_ok=True)
    source = ["-f", "f32le", "-ar", str(RATE), "-ac", "2", "-i", "-"]
    subprocess.run([*FFMPEG, *source, *options, *REPEATABLE, path],
                   input=sound.T.astype(np.float32).tobytes(), check=True)


def decode(path):
    """Reads a finished file with the libraries that the game uses. Both give 16-bit samples."""
    if path.suffix == ".ogg":
        raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "--output", "-", path])
    else:
        raw = subprocess.check_output(["faad", "-q", "-f", "2", "-w", path])
    return np.frombuffer(raw, "<i2").reshape(-1, 2).T / 32768
