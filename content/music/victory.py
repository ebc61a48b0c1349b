"""A stage is won: the opening of Fendrel's theme, brought straight home."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COUNTER, HARMONY, LEAD, Player, Section, Tune
from assetbuild.audio.studio import Room

trumpet = Player(Instrument.TRUMPET, LEAD, legato=0.9)
bells = Player(Instrument.GLOCKENSPIEL, HARMONY, pan=0.4, octave=1)
horns = Player(Instrument.HORNS, COUNTER, pan=-0.35, floor="A3")
tuba = Player(Instrument.TUBA, BASS - 2, floor="A1")
snare = Player(Drum.SNARE, BEAT, pan=0.15)
cymbal = Player(Drum.CRASH, BEAT - 2, pan=-0.3)

FLOURISH = "A4 D5,E5 F#5 A5 B5 G5 E5 A5 | D6 - - - . . . ."

fanfare = Section(
    "D - G A | D",
    {
        trumpet: FLOURISH,
        bells: FLOURISH,
        horns: "x - . x x - x - | x! - - - . . . .",
        tuba: "r - . r r - r - | r - - - . . . .",
        snare: "x x?,x? x x? x x?,x? x,x x,x | x!",
        cymbal: ". | x",
    },
    force=(0.8, 0.92),
)

TUNE = Tune("sfx/sfx_victory.mp3", "D major", (2, 2, 2, 2), 144, [fanfare], Room(1.5, 0.35), looped=False)
