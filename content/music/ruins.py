"""Zone 7, the ruins: a pavane for a court long gone."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

oboe = Player(Instrument.OBOE, LEAD)
horns = Player(Instrument.HORNS, LEAD, pan=-0.15)
trumpet = Player(Instrument.TRUMPET, LEAD, pan=0.1)
recorder = Player(Instrument.RECORDER, COUNTER - 1, pan=0.4)
bassoon = Player(Instrument.BASSOON, COUNTER, pan=-0.4)
harpsichord = Player(Instrument.HARPSICHORD, HARMONY - 1, pan=0.35, floor="A3", legato=1.2)
choir = Player(Instrument.CHOIR, PAD, pan=-0.3, floor="A3", legato=1)
basses = Player(Instrument.CONTRABASS, BASS - 1, floor="A1", legato=0.9)
timpani = Player(Instrument.TIMPANI, BEAT, floor="E2")
tabor = Player(Drum.LOW_TOM, BEAT - 2, pan=-0.2)
tambourine = Player(Drum.TAMBOURINE, COLOUR - 1, pan=0.45)

PROCESSION = """
    A4 - - B4 C5 - E5 - | D5 - - C5 B4 - G4 - | A4 - - D5 F#5 - E5 D5 | E5 - - - - - . . |
    G5 - - F#5 E5 - C5 - | D5 - - E5 D5 - B4 - |"""
BELOW = """
    A3 - - - E3 - - - | G3 - - - D4 - B3 - | D4 - - - A3 - - - | C4 - B3 A3 E3 - A3 B3 |
    C4 - - - G3 - - - | B3 - - - G3 - - - |"""
TREAD = {
    harpsichord: "x - - - x - x -",
    basses: "r - - - r - r -",
    tabor: "|: x . . . x? . x? . :| x . . x? x x?,x? x x",
}

gateway = Section(
    "Am | G | D | Am | C | G | F | E",
    {
        oboe: PROCESSION + "C5 - F5 - A5 - G5 F5 | E5 - - - - - . .",
        bassoon: BELOW + "A3 - - - C4 - - - | B3 - G#3 - E3 F#3 G#3 -",
        **TREAD,
    },
    force=(0.66, 0.72),
)
colonnade = Section(
    "C | G | Am | Em | F | C | D | Esus4 E",
    {
        horns: """
            G4 - - - C5 - - D5 | B4 - - - G4 - - - | E4 - - - A4 - - B4 | G4 - - - E4 - - - |
            F4 - - G4 A4 - C5 - | E5 - - D5 C5 - G4 - | A4 - - - D5 - - A4 | B4 - - - - - - .""",
        recorder: """
            E5 | . D5 G5 A5 B5 A5 G5 D5 | C5 | . B4 E5 F#5 G5 F#5 E5 B4 |
            C5 - - - F5 - - - | G5 | F#5 - A5 G5 F#5 E5 D5 F#5 | A5 - - - G#5 - - -""",
        **TREAD,
        harpsichord: "1 3 2 4 3 2 1 2",
        choir: "x",
        timpani: "|: . :| r?,r? r?,r? r?,r? r?,r? r,r r,r r,r r,r",
    },
    force=(0.66, 0.82),
)
throne = Section(
    "Am | G | D | Am | C | G | D E | Am",
    {
        trumpet: PROCESSION + "F#5 - A5 F#5 E5 - B4 G#4 | A4 - - - - - . .",
        bassoon: BELOW + "A3 - D4 - B3 - E3 - | A3 - E3 - A3 G3 E3 G3",
        **TREAD,
        choir: "x",
        timpani: "r . . . . . r? .",
        tambourine: ". . . . x . x? x?",
    },
    force=(0.84, 0.8),
)

TUNE = Tune("BG/bgm_zone ruin.mp3", "A dorian", (4, 4), 56, [gateway, colonnade, throne], Room(2.4, 0.45))
