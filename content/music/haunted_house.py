"""Zone 9, the haunted house: a waltz with a limp, for whoever still lives here."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

harpsichord = Player(Instrument.HARPSICHORD, LEAD - 1, pan=0.1, legato=0.85)
clarinet = Player(Instrument.CLARINET, LEAD, pan=-0.1, legato=0.8)
ghost = Player(Instrument.WHISTLE, LEAD - 1, legato=1)
bones = Player(Instrument.XYLOPHONE, HARMONY, pan=0.45, octave=1)
bassoon = Player(Instrument.BASSOON, COUNTER, pan=-0.4, legato=0.85)
plucks = Player(Instrument.PIZZICATO, HARMONY, pan=0.3, floor="F#3")
organ = Player(Instrument.REED_ORGAN, PAD, pan=-0.3, floor="A3", legato=0.9)
tuba = Player(Instrument.TUBA, BASS, floor="A1", legato=0.7)
clock = Player(Drum.LOW_BLOCK, COLOUR, pan=-0.5)
castanets = Player(Drum.CASTANETS, COLOUR - 1, pan=0.5)

CREAK = """
    C#5 - B#4 C#5 F#5 . | A4 - G#4 A4 C#5 . | D5 - C#5 D5 G5 . | B4 - - - . . |
    C#5 - B#4 C#5 A5 . | G#5 - F#5 - D5 - |"""
OPEN = CREAK + "B#4 - D#5 - F#5 G#5 | E#5 - C#5 . . ."
CLOSE = CREAK + "C#5 . B4 . G#4 E#4 | F#4 - . . F#5 ."
CLOSING_CHORDS = "F#m | F#m | G | G | F#m | G#m7b5 | C#7 | F#m"
TIPTOE = "F#3 | C#3 - - - F#3 - | G3 | . D3 G3 A#3 B3 . | A3 | B3 - - - G#3 - | E#3 - G#3 - B3 - | A3 . F#3 . C#3 ."
# The third beat of every fourth bar stumbles in late.
LIMP = {
    plucks: ". . x . x? . | . . x . x? . | . . x . x? . | . . x . . x!",
    tuba: "r - . . . . | v - . . . .",
    clock: ". . x . x? . | . . x . x? . | . . x . x? . | . . x . . x!",
}
RATTLE = {castanets: "|: . | . . . x?,x? x . :| x,x? x?,x? x . x ."}

hallway = Section("F#m | F#m | G | G | F#m | G#m7b5 | G#7 | C#7", {harpsichord: OPEN, **LIMP}, force=(0.68, 0.72))
staircase = Section(CLOSING_CHORDS, {clarinet: CLOSE, bassoon: TIPTOE, **LIMP, **RATTLE}, force=(0.72, 0.76))
ballroom = Section(
    "D | Daug | Bm | Bm6 | A | Aaug | F#m | F#7",
    {
        ghost: """
            A5 - - - F#5 - | A#5 - - - F#5 - | B5 - - - D6 - | G#5 - - - - . |
            E5 - - - C#5 - | E#5 - - - C#5 - | F#5 - - - A5 - | A#5 - - - - .""",
        bassoon: "F#3 | F#3 - - - A#3 - | D4 | . B3 G#3 F#3 D3 . | C#3 | A3 | A3 - - - C#4 - | . C#4 A#3 F#3 E3 .",
        organ: "x",
        **LIMP,
    },
    force=(0.64, 0.74),
)
attic = Section(
    "Bm | Bm | F#m | F#m | G | G#dim7 | C#7 | C#7",
    {
        ghost: """
            B5 - - - D6 - | F#6 - - - D6 - | C#6 - - - A5 - | F#5 - - - - . |
            G5 - B5 - D6 - | D6 - B5 - G#5 - | E#5 - - - G#5 - | C#5 - - - . .""",
        bones: ". | . | . | . F#4 A4 C#5 A4 F#4 | . | . | . | . B4 G#4 E#4 D4 C#4",
        bassoon: "D3 | F#3 - - - B3 - | A3 | C#4 - - - A3 - | B3 | B3 - - - D4 - | C#4 - - - B3 - | G#3 - E#3 - C#3 -",
        organ: "x",
        **LIMP,
        **RATTLE,
    },
    force=(0.74, 0.84),
)
last_dance = Section(
    CLOSING_CHORDS,
    {harpsichord: CLOSE, bones: CLOSE, bassoon: TIPTOE, organ: ". . x . x .", **LIMP, **RATTLE},
    force=(0.84, 0.78),
)

TUNE = Tune(
    "BG/BGM_zone_nha_ma.mp3",
    "F# minor",
    (2, 2, 2),
    156,
    [hallway, staircase, ballroom, attic, last_dance],
    Room(1.9, 0.4),
    swing=0.12,
)
