"""The vocabulary of the recipes: sources, filters, rooms and ways to put them together.

A sound is an array of samples at RATE: shape (n,) for mono, (2, n) for stereo. Times are in
seconds, frequencies in hertz and gains in decibels.
"""

from typing import NamedTuple

import numpy as np
from scipy import ndimage, signal

RATE = 44100
AAC_FRAME = 1024

# Each sound is made in a process of its own, so a fixed seed makes it the same at every build.
rng = np.random.default_rng(1642)


# Units

def samples(seconds):
    return round(seconds * RATE)


def duration(sound):
    return sound.shape[-1] / RATE


def times(seconds):
    return np.arange(samples(seconds)) / RATE


def whole_frames(seconds):
    """The nearest length that AAC holds with no padding at the end. Every loop has such a length."""
    return round(seconds * RATE / AAC_FRAME) * AAC_FRAME / RATE


def db(decibels):
    return 10 ** (decibels / 20)


def at_peak(sound, decibels=0):
    return sound * db(decibels) / np.abs(sound).max()


def at_rms(sound, decibels=0):
    return sound * db(decibels) / np.sqrt(np.mean(sound**2))


# Shapes in time

def envelope(seconds, *points):
    """Straight lines through the given (time, value) points."""
    return np.interp(times(seconds), *zip(*points))


def decay(seconds, ring, attack=0.0005):
    """Rises in `attack` seconds and falls by 60 dB in every `ring` seconds."""
    t = times(seconds)
    return np.minimum(t / attack, 1) * db(-60 * t / ring)


def drift(seconds, rate):
    """A smooth wander, mostly within -1 to 1, that turns about `rate` times a second. It loops."""
    hz = np.fft.rfftfreq(samples(seconds), 1 / RATE)
    return at_rms(_random_phases(np.exp(-((hz / rate) ** 2)) * (hz > 0), seconds), -6)


def moments(seconds, shortest, longest):
    """Times from 0 to `seconds`, a random gap apart."""
    at = rng.uniform(0, shortest)
    while at < seconds:
        yield at
        at += rng.uniform(shortest, longest)


# Sources

def noise(seconds, low, high, tilt=0):
    """Noise between two frequencies, sloping by `tilt` dB an octave, at 0 dB RMS. It loops."""
    hz = np.maximum(np.fft.rfftfreq(samples(seconds), 1 / RATE), 1e-3)
    band = ((1 + (low / hz) ** 6) * (1 + (hz / high) ** 6)) ** -0.5
    return at_rms(_random_phases(band * db(tilt * np.log2(hz / low)), seconds))


def wide_noise(seconds, low, high, tilt=0):
    """Stereo noise whose two sides are partly alike, as in open air."""
    left, right, middle = (noise(seconds, low, high, tilt) for _ in range(3))
    return at_rms(np.array([left, right]) + 0.7 * middle)


def _random_phases(magnitudes, seconds):
    return np.fft.irfft(magnitudes * np.exp(2j * np.pi * rng.random(len(magnitudes))), samples(seconds))


def burst(low, high, ring, attack=0.0005):
    """A puff of noise that dies away."""
    return at_peak(noise(ring, low, high) * decay(ring, ring, attack))


def glide(hz):
    """A sine that follows a frequency given for each sample."""
    return np.sin(2 * np.pi * np.cumsum(hz) / RATE)


def pulses(hz):
    """A train of clicks that follows a rate given for each sample, each timed between samples."""
    cycles = np.cumsum(hz) / RATE
    at = np.flatnonzero(np.diff(np.floor(cycles)))
    early = (cycles[at + 1] % 1) * RATE / hz[at + 1]
    train = np.zeros(len(hz))
    train[at], train[at + 1] = early, 1 - early
    return train


def modes(*partials):
    """A struck object, from its (frequency, ring time, gain) partials."""
    seconds = max(ring for _, ring, _ in partials)
    return at_peak(sum(
        db(gain) * np.sin(2 * np.pi * hz * times(seconds) + rng.uniform(0, 2 * np.pi)) * decay(seconds, ring)
        for hz, ring, gain in partials))


def wood(low, high, ring):
    """A struck plank: crowded partials, of which the higher die sooner."""
    frequencies = np.geomspace(low, high, 36) * rng.uniform(0.95, 1.05, 36)
    return modes(*((hz, ring * (low / hz) ** 0.55, rng.uniform(-8, 0)) for hz in frequencies))


def metal(low, ring):
    """A small struck piece of steel: a few partials far apart, and the click of the contact."""
    partials = ((low * ratio, ring / ratio**0.5, rng.uniform(-8, 0)) for ratio in (1, 1.47, 2.09, 2.76, 3.9))
    return at_peak(mix((0, modes(*partials)), (0, burst(low, 9000, 0.012))))


def thump(high, low, ring):
    """The weight of a blow: a low tone that sinks as it dies."""
    return glide(low + (high - low) * decay(ring, ring / 2)) * decay(ring, ring, attack=0.002)


# Filters

def lowpass(sound, hz, order=2):
    return signal.sosfilt(signal.butter(order, hz, "lowpass", fs=RATE, output="sos"), sound)


def highpass(sound, hz, order=2):
    return signal.sosfilt(signal.butter(order, hz, "highpass", fs=RATE, output="sos"), sound)


def resonance(sound, hz, q):
    return signal.lfilter(*signal.iirpeak(hz, q, fs=RATE), sound)


def through(sound, body):
    """The sound as passed on by a body, which is given as its answer to one click."""
    return signal.oaconvolve(sound, body)


def sweep(sound, response):
    """A filter that moves. `response(hz, t)` gives gains for a column of frequencies and a row of times."""
    frames = {"fs": RATE, "nperseg": 1024, "noverlap": 768}
    hz, t, spectra = signal.stft(sound, **frames)
    return signal.istft(spectra * response(hz[:, None], t), **frames)[1][..., : sound.shape[-1]]


def overtones(sound, above, reach=16000):
    """The partials an octave over those above `above`, rebuilt from them, up to `reach`.

    Many samples were recorded or stored without their top octave. Rectifying what they keep of their
    treble doubles each partial there and adds their sums, which are partials of the same note, so the
    new top follows the note's pitch and its envelope, at a level that goes with the note's own.
    """
    upper = highpass(sound, above, order=4)
    return lowpass(highpass(np.abs(upper), 2 * above, order=4), reach, order=4)


def following(sound, layer, smooth=0.02):
    """A layer (such as breath noise) that swells and fades as the sound does."""
    level = np.sqrt(np.maximum(ndimage.uniform_filter1d(sound**2, samples(smooth), axis=-1), 0))
    return layer[..., : sound.shape[-1]] * level


def saturate(sound, drive):
    """Rounds off the top `drive` decibels, as tape or an overloaded ear does."""
    return at_peak(np.tanh(at_peak(sound, drive)))


# Space

class Room(NamedTuple):
    ring: float  # how long the middle frequencies last
    bright: float  # the highest frequency that the walls return
    gap: float  # the time before the first reflection


ROOMS = {
    "trailer": Room(0.3, 3500, 0.004),
    "parlor": Room(0.45, 5000, 0.008),
    "office": Room(0.9, 5000, 0.014),
    "saloon": Room(1.1, 4500, 0.016),
    "street": Room(1.6, 4500, 0.035),
    "canyon": Room(3.0, 4000, 0.045),
    "nave": Room(3.8, 3500, 0.028),
}


# What a room gives back above its walls' brightness when a band plays in it: the air of the players' own
# sound, reflected close by and dying fast. (The effects and ambiences are heard without it.)
AIR = (14000, 0.45)


def reverb(sound, room, wet, air=False):
    """The sound in stereo, with a room's answer `wet` decibels from it. It grows by the room's tail."""
    ring, bright, gap = ROOMS[room]
    bands = ((120, 700, 1.0), (700, 2200, 0.85), (2200, bright, 0.5), *[(bright, *AIR)] * air)
    tail = np.array([
        sum(noise(ring, low, high) * np.sqrt(high - low) * decay(ring, ring * share, attack=gap)
            for low, high, share in bands)
        for _ in range(2)])
    hz = np.fft.rfftfreq(tail.shape[-1], 1 / RATE)
    middle = np.abs(np.fft.rfft(tail)[:, (hz > 200) & (hz < 2000)])
    tail *= db(wet) / np.sqrt(np.mean(middle**2))
    return mix((0, stereo(sound)), (gap, signal.oaconvolve(stereo(sound), tail, axes=-1)))


def stereo(sound):
    return np.broadcast_to(sound, (2, sound.shape[-1]))


def pan(sound, position):
    """Places the sound between left (-1) and right (1), at the same power."""
    angle = (position + 1) * np.pi / 4
    return stereo(sound) * np.sqrt(2) * np.array([[np.cos(angle)], [np.sin(angle)]])


# Putting sounds together

def mix(*events):
    """The sum of (start time, sound) events. It is stereo if any of them is."""
    length = max(samples(at) + sound.shape[-1] for at, sound in events)
    total = np.zeros((2, length) if any(sound.ndim == 2 for _, sound in events) else length)
    for at, sound in events:
        total[..., samples(at) : samples(at) + sound.shape[-1]] += sound
    return total


def together(*sounds):
    return mix(*((0, sound) for sound in sounds))


def fit(sound, seconds):
    """Cuts the sound, or adds silence, to the given length."""
    return together(sound, np.zeros(samples(seconds)))[..., : samples(seconds)]


def ending(sound, seconds):
    """Fits the sound to a length and fades its last fifth."""
    return fit(sound, seconds) * envelope(seconds, (0.8 * seconds, 1), (seconds, 0)) ** 2


def fold(sound, seconds):
    """Makes a loop of the given length: whatever sounds on past the end is added to the start."""
    turns = int(duration(sound) / seconds) + 1
    return fit(sound, turns * seconds).reshape(*sound.shape[:-1], turns, -1).sum(axis=-2)


def around(loop, process):
    """Runs a process with up to a second of memory over a loop, and leaves no seam."""
    wrapped = np.concatenate([loop[..., -RATE:], loop, loop[..., :RATE]], axis=-1)
    return process(wrapped)[..., RATE : RATE + loop.shape[-1]]
