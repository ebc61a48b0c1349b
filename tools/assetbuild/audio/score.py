"""What a tune is made of: players, and sections that give each of them a line."""

from dataclasses import dataclass
from fractions import Fraction
from typing import NamedTuple

from assetbuild.audio import notation, theory
from assetbuild.audio.sampler import Drum
from assetbuild.audio.studio import Room

# Places in the mix: a player's loudness while sounding, in dB against the melody.
LEAD = 0
BASS = -3
COUNTER = -5
HARMONY = -7
BEAT = -9
PAD = -10
COLOUR = -15


@dataclass(frozen=True, eq=False)
class Player:
    """One member of the band."""

    instrument: int  # an Instrument or a Drum
    level: float
    pan: float = 0.0  # -1 is left
    floor: str = "G3"  # the lowest pitch for lines that follow the chords
    octave: int = 0  # moves written-out lines
    legato: float = 0.95  # the share of a note's time for which it is held


@dataclass(frozen=True)
class Section:
    """A run of bars: its chords, a line for each player, and its force at either end."""

    chords: str
    lines: dict
    force: tuple = (0.75, 0.75)


class Event(NamedTuple):
    """A note of a tune, timed in steps from its start."""

    player: Player
    start: Fraction
    end: Fraction
    pitch: int
    force: float
    is_written_out: bool


@dataclass(frozen=True)
class Tune:
    """A piece of music and the file under assets/sound/ that it becomes."""

    path: str
    key: str
    metre: tuple  # steps in each beat of a bar: (3, 3) is six-eight
    tempo: float  # first beats a minute
    sections: list
    room: Room = Room()
    swing: float = 0.0  # how late every second step comes, in steps
    looped: bool = True

    @property
    def bar_steps(self):
        """The steps in a bar."""
        return sum(self.metre)

    @property
    def step_seconds(self):
        """The length of a step."""
        return 60 / self.tempo / self.metre[0]

    @property
    def seconds(self):
        """The time from the first bar line to the last."""
        return float(self.chords()[-1][1]) * self.step_seconds

    def is_on_beat(self, step):
        """Whether a beat starts at that step."""
        beats = (sum(self.metre[:count]) for count in range(len(self.metre)))
        return step % self.bar_steps in beats

    def chords(self):
        """(start, end, chord) through the whole tune."""
        line = "|".join(section.chords for section in self.sections)
        return notation.read_chords(line, self.bar_steps)

    def events(self):
        """Every note of every player."""
        events, offset = [], 0
        for section in self.sections:
            chords = notation.read_chords(section.chords, self.bar_steps)
            length = chords[-1][1]
            first, last = section.force
            for player, line in section.lines.items():
                marks = notation.read_line(line, length // self.bar_steps, self.bar_steps)
                for mark, start, end, pitch in _realise(player, marks, chords):
                    force = (first + (last - first) * start / length) * mark.stress
                    span = (offset + start, offset + end)
                    events.append(Event(player, *span, pitch, force, mark.is_written_out))
            offset += length
        return events


def _realise(player, marks, chords):
    """Gives marks their pitches. What follows the chords is struck anew when they change."""
    floor = theory.pitch(player.floor)
    for mark in marks:
        if isinstance(player.instrument, Drum):
            yield mark, mark.start, mark.end, int(player.instrument)
        elif mark.is_written_out:
            for pitch in notation.pitches(mark.symbol, chords[0][2], floor):
                yield mark, mark.start, mark.end, pitch + theory.OCTAVE * player.octave
        else:
            for start, end, chord in chords:
                if start < mark.end and mark.start < end:
                    for pitch in notation.pitches(mark.symbol, chord, floor):
                        yield mark, max(start, mark.start), min(end, mark.end), pitch
