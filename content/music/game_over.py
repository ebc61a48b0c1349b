"""The last life is gone: Fendrel's theme sets out in the minor, and sits down."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, COLOUR, COUNTER, HARMONY, LEAD, Player, Section, Tune
from assetbuild.audio.studio import Room

clarinet = Player(Instrument.CLARINET, LEAD)
strings = Player(Instrument.STRINGS, HARMONY, pan=0.3, floor="F3", legato=1)
harp = Player(Instrument.HARP, COUNTER, pan=-0.35, floor="D3", legato=3)
bass = Player(Instrument.UPRIGHT_BASS, BASS, floor="G1")
triangle = Player(Drum.TRIANGLE, COLOUR - 3, pan=0.4)

sigh = Section(
    "Dm Gm6 A7 | Dm",
    {
        clarinet: "A4 D5,E5 G5 Bb4 A4 E4,C#4 | D4 - - - . .",
        strings: "x | x - - - . .",
        harp: "1 3 1 3 1 3 | 1,2 3,4 - - . .",
        bass: "r | r - - - . .",
        triangle: ". | . x . . . .",
    },
    force=(0.76, 0.6),
)

TUNE = Tune("sfx/sfx_game over.mp3", "D minor", (2, 2, 2), 100, [sigh], Room(1.6, 0.4), looped=False)
