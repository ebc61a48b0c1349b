"""Reads the lines of a score.

A line is bars between "|". A bar has one token for each step of the metre, or a single
token that fills it. The bars between "|:" and ":|", or else all of them, repeat until the
section is full.

    F#5    a pitch                    -      hold on
    C5+E5  together                   .      rest
    C5,D5  one step, divided          C5! C5?  accented, light

These follow the section's chords, in the register of whoever plays them:

    x        the whole chord; for a drum, a stroke
    1 2 3 …  the chord's notes, counted upwards
    r o      the bass note, and its octave
    t f v    the third and the fifth above it, and the fifth below
"""

import re
from fractions import Fraction
from typing import NamedTuple

from assetbuild.audio.theory import OCTAVE, Chord, at_or_above, pitch

_STRESSES = {"!": 1.35, "?": 0.52}
_DEEPEST = 31  # G1; anything lower is lost on most speakers


class Mark(NamedTuple):
    """A symbol of a line and the steps it covers."""

    start: Fraction
    end: Fraction
    symbol: str
    stress: float = 1.0

    @property
    def is_written_out(self):
        """Whether it names its pitch rather than following the chords."""
        return self.symbol[0].isupper()


def _split(text):
    return [bar.split() for bar in text.split("|") if bar.strip()]


def _bars(line, count):
    repeat = re.fullmatch(r"(.*)\|:(.*):\|(.*)", line, re.DOTALL)
    head, body, tail = map(_split, repeat.groups() if repeat else ("", line, ""))
    room = count - len(head) - len(tail)
    if room < 0 or (not repeat and room % len(body)):
        raise ValueError(f"does not fit {count} bars: {line}")
    return head + (body * room)[:room] + tail


def _marks(bars, steps):
    marks = []
    for number, bar in enumerate(bars):
        width = Fraction(steps, len(bar))
        for index, token in enumerate(bar):
            start = number * steps + index * width
            share = width / len(token.split(","))
            for symbol in token.split(","):
                if symbol == "-":
                    marks[-1] = marks[-1]._replace(end=start + share)
                else:
                    stress = _STRESSES.get(symbol[-1], 1.0)
                    marks.append(Mark(start, start + share, symbol.rstrip("!?"), stress))
                start += share
    return [mark for mark in marks if mark.symbol != "."]


def read_line(line, bar_count, steps):
    """The marks of a line, filled out to `bar_count` bars of `steps` steps."""
    bars = _bars(line, bar_count)
    for bar in bars:
        if len(bar) not in (1, steps):
            raise ValueError(f"a bar needs {steps} steps: {' '.join(bar)}")
    return _marks(bars, steps)


def read_chords(line, steps):
    """(start, end, chord) for a line of chord symbols, which share their bar evenly."""
    marks = _marks(_split(line), steps)
    return [(mark.start, mark.end, Chord.named(mark.symbol)) for mark in marks]


def pitches(symbol, chord, floor):
    """The pitches a symbol stands for over `chord`, for a player with that `floor`."""
    if "+" in symbol:
        return [p for part in symbol.split("+") for p in pitches(part, chord, floor)]
    if symbol[0].isupper():
        return [pitch(symbol)]
    voicing = chord.voicing(floor)
    if symbol == "x":
        return voicing
    if symbol.isdigit():
        octaves, index = divmod(int(symbol) - 1, len(voicing))
        return [voicing[index] + OCTAVE * octaves]
    bass = at_or_above(chord.bass, floor)
    third, fifth = (at_or_above(tone, bass) for tone in chord.tones[1:3])
    choices = {"r": bass, "o": bass + OCTAVE, "t": third, "f": fifth}
    choices["v"] = fifth - OCTAVE if fifth - OCTAVE >= _DEEPEST else fifth
    return [choices[symbol]]
