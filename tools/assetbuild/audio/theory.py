"""Pitches, keys and chords by name. A pitch is a MIDI key; a tone is a pitch modulo 12."""

import re
from dataclasses import dataclass

OCTAVE = 12

_LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_MODES = {
    "major": (0, 2, 4, 5, 7, 9, 11),
    "minor": (0, 2, 3, 5, 7, 8, 10),
    "dorian": (0, 2, 3, 5, 7, 9, 10),
    "lydian": (0, 2, 4, 6, 7, 9, 11),
    "mixolydian": (0, 2, 4, 5, 7, 9, 10),
    "hijaz": (0, 1, 4, 5, 7, 8, 10),
}
_QUALITIES = {
    "": (0, 4, 7),
    "m": (0, 3, 7),
    "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10),
    "maj7": (0, 4, 7, 11),
    "6": (0, 4, 7, 9),
    "m6": (0, 3, 7, 9),
    "sus4": (0, 5, 7),
    "dim7": (0, 3, 6, 9),
    "m7b5": (0, 3, 6, 10),
    "aug": (0, 4, 8),
}


def _semitones(name):
    return _LETTERS[name[0]] + name[1:].count("#") - name[1:].count("b")


def pitch(name):
    """The pitch of a name such as "F#4"; "C4" is middle C."""
    return _semitones(name[:-1]) + OCTAVE * (int(name[-1]) + 1)


def frequency(name):
    """The frequency of a named pitch in Hz."""
    return 440 * 2 ** ((pitch(name) - pitch("A4")) / OCTAVE)


def scale(key):
    """The tones of a key such as "Eb major"."""
    tonic, mode = key.split()
    return {(_semitones(tonic) + step) % OCTAVE for step in _MODES[mode]}


def at_or_above(tone, floor):
    """The lowest pitch of a tone that is not under `floor`."""
    return floor + (tone - floor) % OCTAVE


@dataclass(frozen=True)
class Chord:
    """The tones of a chord, root first, and the tone in its bass."""

    name: str
    tones: tuple
    bass: int

    @classmethod
    def named(cls, name):
        """The chord for a symbol such as "Bbm7" or "D/F#"."""
        root, quality, bass = re.fullmatch(r"([A-G][#b]?)(\w*)/?(.*)", name).groups()
        tones = ((_semitones(root) + step) % OCTAVE for step in _QUALITIES[quality])
        return cls(name, tuple(tones), _semitones(bass or root) % OCTAVE)

    def voicing(self, floor):
        """The closest position above `floor`, so that successive chords barely move."""
        return sorted(at_or_above(tone, floor) for tone in self.tones)
