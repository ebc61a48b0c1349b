"""A kit for building effects: sources that make a `Sound`, and ways to shape one.

Wherever a frequency is asked for, a tuple of several glides through them. Every source
peaks at 1, so the factors in a recipe are its balance.
"""

import numpy as np
from scipy import signal

from assetbuild.audio import sampler, studio, theory
from assetbuild.audio.studio import RATE, frames

# Overtones as (ratio to the fundamental, strength).
PURE = ((1, 1),)
ROUND = ((1, 1), (2, 0.25), (3, 0.1))
HOLLOW = ((1, 1), (3, 0.3), (5, 0.1))
WOOD = ((1, 1), (2.57, 0.5), (4.2, 0.25), (6.3, 0.1))
BAMBOO = ((1, 1), (3.02, 0.45), (5.1, 0.2))
CLAY = ((1, 1), (1.58, 0.7), (2.31, 0.5), (3.4, 0.3))
STONE = ((1, 1), (1.37, 0.8), (1.93, 0.7), (2.71, 0.5), (3.9, 0.35), (5.3, 0.2))
METAL = ((1, 1), (1.51, 0.5), (2.76, 0.6), (4.07, 0.3), (5.4, 0.2))
GLASS = ((1, 1), (2.32, 0.25), (4.25, 0.08))

# The first two resonances of a mouth, in Hz.
_VOWELS = {"a": (800, 1250), "e": (520, 1900), "i": (310, 2400), "o": (480, 850), "u": (320, 720), "m": (240, 420)}


class Sound:
    """Mono samples. `a + b` plays two together and `a * 0.5` turns one down."""

    def __init__(self, samples):
        self.samples = samples

    def __add__(self, other):
        short, long = sorted((self.samples, other.samples), key=len)
        return Sound(long + np.pad(short, (0, len(long) - len(short))))

    def __mul__(self, factor):
        return Sound(self.samples * factor)

    def at(self, seconds):
        """Starts later."""
        return Sound(np.pad(self.samples, (frames(seconds), 0)))

    def fading(self, attack=0.003):
        """Starts at once and dies away over its length."""
        progress = self._progress()
        rise = np.minimum(self._time() / attack, 1)
        return self * (rise * np.exp(-3.5 * progress) * (1 - progress**3))

    def swelling(self, crest=0.3):
        """Rises to a crest at that share of its length, then falls."""
        turn = np.interp(self._progress(), (0, crest, 1), (0, 0.5, 1))
        return self * np.sin(np.pi * turn) ** 1.3

    def fluttering(self, rate, depth=0.8):
        """Trembles `rate` times a second."""
        phase = _phase(_glide(rate, len(self.samples)))
        return self * (1 - depth * (0.5 - 0.5 * np.cos(phase)))

    def driven(self, amount):
        """Saturates, which gives deep sounds overtones that small speakers can play."""
        return _source(np.tanh(self.samples * amount))

    def ringing(self, seconds=0.5, wet=0.25):
        """Adds reverberation."""
        room = studio.Room(seconds, wet)
        return self + Sound(room.reflections(self.samples[:, None])[:, 0])

    def _time(self):
        return np.arange(len(self.samples)) / RATE

    def _progress(self):
        return np.linspace(0, 1, len(self.samples))


def _source(samples):
    return Sound(samples / np.abs(samples).max())


def _glide(points, length):
    points = np.log(np.atleast_1d(points))
    places = np.linspace(0, len(points) - 1, length)
    return np.exp(np.interp(places, np.arange(len(points)), points))


def _phase(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def _wavering(hertz, seconds, wobble):
    rate, depth = wobble
    time = np.arange(frames(seconds)) / RATE
    return _glide(hertz, len(time)) * (1 + depth * np.sin(2 * np.pi * rate * time))


def together(sounds):
    """All of `sounds` at once."""
    return sum(sounds, Sound(np.zeros(0)))


def series(gap, sounds):
    """One of `sounds` every `gap` seconds."""
    return together(sound.at(index * gap) for index, sound in enumerate(sounds))


def tone(hertz, seconds, timbre=ROUND, wobble=(0, 0)):
    """A steady or gliding tone; `wobble` is a vibrato's rate and relative depth."""
    phase = _phase(_wavering(hertz, seconds, wobble))
    return _source(sum(level * np.sin(ratio * phase) for ratio, level in timbre))


def noise(hertz, seconds, octaves=1.5, seed=0):
    """A band of noise, `octaves` wide, round a steady or gliding frequency."""
    length, block = frames(seconds), 512
    white = np.random.default_rng(seed).standard_normal(length + block)
    bins, times, spectrum = signal.stft(white, RATE, nperseg=block)
    bins = np.maximum(bins, 30)[:, None]
    distance = np.log2(bins / _glide(hertz, len(times))) / octaves
    band = np.exp(-2 * distance**2) / np.sqrt(bins)
    return _source(signal.istft(spectrum * band, RATE, nperseg=block)[1][:length])


def strike(material, hertz, seconds):
    """A knock on something that rings; its higher overtones die sooner."""
    modes = together(
        tone(hertz * ratio, seconds / ratio**0.7, PURE).fading(0.001) * level
        for ratio, level in material
        if hertz * ratio < RATE / 3
    )
    contact = noise(min(hertz * 3, 5000), 0.012).fading(0.001)
    return _source((modes + contact * 0.3).samples)


def thump(hertz, seconds):
    """A soft, heavy blow that sags in pitch."""
    return tone((2 * hertz, hertz, 0.8 * hertz, 0.6 * hertz), seconds).fading()


def bubble(hertz, seconds=0.07):
    """A drop or a pop that rises in pitch."""
    return tone((hertz, 1.3 * hertz, 2.2 * hertz), seconds, PURE).fading()


def scatter(material, hertz, count, seconds, seed=0):
    """Small pieces of `material` landing, ever fewer and fainter."""
    random = np.random.default_rng(seed)
    pieces = together(
        strike(material, hertz * 2 ** random.uniform(-0.6, 0.6), 0.06).at(when * seconds)
        * ((1 - 0.8 * when) * random.uniform(0.5, 1))
        for when in np.linspace(0, 1, count) ** 1.5 * random.uniform(0.85, 1, count)
    )
    return _source(pieces.samples)


def voice(vowels, hertz, seconds, size=1.0, wobble=(0, 0)):
    """A creature's cry that moves through `vowels`; a larger `size` is a larger throat."""
    fundamental = _wavering(hertz, seconds, wobble)
    phase = _phase(fundamental)
    mouth = np.array([_VOWELS[vowel] for vowel in vowels]) / size
    resonances = [_glide(track, len(phase)) for track in mouth.T]
    samples = np.zeros(len(phase))
    for harmonic in range(1, int(6000 / fundamental.max())):
        level = sum(1 / (1 + ((harmonic * fundamental - centre) / (60 + 0.12 * centre)) ** 2) for centre in resonances)
        samples += level * np.sin(harmonic * phase) / harmonic**0.7
    return _source(samples).swelling(0.18)


def phrase(instrument, names, gap=0.06, hold=0.25):
    """Named pitches on a soundfont instrument, one every `gap` seconds; "+" joins them."""
    steps = names.split()
    notes = [
        sampler.Note(index * gap, hold, theory.pitch(name), 0.8)
        for index, step in enumerate(steps)
        for name in step.split("+")
    ]
    seconds = len(steps) * gap + 2 * hold
    take = _source(sampler.play(instrument, notes).mean(axis=1)[: frames(seconds)])
    return take * np.minimum((seconds - take._time()) / (1.5 * hold), 1) ** 2
