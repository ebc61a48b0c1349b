"""Zone 4, the caverns: few notes in five, and the rock answers them."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

vibes = Player(Instrument.VIBRAPHONE, LEAD, legato=1.2)
ocarina = Player(Instrument.OCARINA, LEAD - 1, pan=-0.1)
crystals = Player(Instrument.CELESTA, COUNTER - 3, pan=0.5)
cello = Player(Instrument.CELLO, COUNTER - 2, pan=-0.4)
keys = Player(Instrument.ELECTRIC_PIANO, HARMONY - 1, pan=0.3, floor="F#3", legato=1.8)
air = Player(Instrument.WARM_PAD, PAD - 2, pan=-0.2, floor="F#3")
bass = Player(Instrument.UPRIGHT_BASS, BASS, floor="G1")
drip = Player(Drum.HIGH_BLOCK, COLOUR - 1, pan=0.6)
far_drip = Player(Drum.CLAVES, COLOUR - 3, pan=-0.6)
tom = Player(Drum.FLOOR_TOM, BEAT - 3)

DEPTHS = {
    air: "x",
    bass: "r - - . . r v - . .",
    drip: ". . . . x . . . . . | . . . . x . . . . x?",
    far_drip: ". | . . x . . . . x? . .",
    tom: "|: x? . . . . . . . . . :| x . . . . . x? . x? x",
}

descent = Section(
    "Bm | Bm | Gmaj7 | Gmaj7 | Em7 | Bm | Cmaj7 | F#7",
    {
        vibes: """
            B4 F#5 . . D5 - C#5 - D5 . | B4 - - - . . . . . . | B4 F#5 . . D5 - A5 - G5 . | F#5 - - - . . . . . . |
            E5 B5 . . G5 - F#5 - E5 . | F#5 - D5 - B4 - . . . . | C5 G5 . . E5 - B5 - G5 . | F#5 - - - A#4 - C#5 - . .
        """,
        crystals: """
            . | . . . . B5 F#6 . D6 . . | . | . . . . B5 G6 . D6 . . |
            . | . . . . . . F#6 D6 B5 . | . | . . F#6 . . . . . E6 C#6""",
        **DEPTHS,
    },
    force=(0.62, 0.7),
)
grotto = Section(
    "Gmaj7 | A | F#m7 | Bm | Em7 | Gmaj7 | F#sus4 | F#7",
    {
        ocarina: """
            D5 - - - G5 - B5 - - - | A5 - - - E5 - C#5 - - . | C#5 - - - F#5 - A5 - - - | F#5 - - - - - D5 - E5 F#5 |
            G5 - - - B5 - D6 - - - | B5 - - - F#5 - D5 - - . | C#5 - - - F#5 - B4 - - - | A#4 - - - - - . . . .""",
        cello: """
            B3 | C#4 - - - - - E4 - - - | A3 | B3 - - - D4 - B3 - - - |
            B3 - - - - - G3 - - - | D4 - - - - - B3 - - - | B3 - - - - - F#3 - - - | F#3 - - - - - E3 - C#3 -""",
        keys: "1 . 3 . 4 . 6 5 3 .",
        **DEPTHS,
    },
    force=(0.76, 0.64),
)

TUNE = Tune("BG/bgm_underground.mp3", "B minor", (2, 2, 2, 2, 2), 100, [descent, grotto], Room(3.2, 0.6, echo=0.45))
