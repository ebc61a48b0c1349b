"""Zone 3, the jungle: marimbas over hand drums, in threes against twos."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, Player, Section, Tune
from assetbuild.audio.studio import Room

marimba = Player(Instrument.MARIMBA, LEAD, pan=0.1, legato=1.5)
pipes = Player(Instrument.PAN_FLUTE, LEAD, pan=-0.1)
far_pipes = Player(Instrument.PAN_FLUTE, COUNTER - 1, pan=-0.45)
low_marimba = Player(Instrument.MARIMBA, COUNTER, pan=0.35, legato=1.5)
kalimba = Player(Instrument.KALIMBA, HARMONY, pan=-0.35, floor="A3", legato=1.5)
bass = Player(Instrument.FINGERED_BASS, BASS, floor="Bb1", legato=0.8)
low_conga = Player(Drum.LOW_CONGA, BEAT, pan=-0.25)
high_conga = Player(Drum.HIGH_CONGA, BEAT - 1, pan=0.25)
bongo = Player(Drum.HIGH_BONGO, BEAT - 3, pan=0.45)
claves = Player(Drum.CLAVES, COLOUR, pan=-0.5)
shaker = Player(Drum.SHAKER, COLOUR - 2, pan=0.5)

SWING = """
    C5 F5 . A5 . F5 G5,A5 C6 | Bb5 . G5 Eb5 . G5 . . | Bb4 D5 . F5 . D5 F5,G5 Bb5 | A5 . F5 C5 . C5,D5 F5 . |
    C5 F5 . A5 . F5 G5,A5 C6 | Eb6 . Bb5 G5 . Bb5 C6 Bb5 |"""
GROOVE = {
    kalimba: "1 . 3 2 . 4 3 .",
    bass: "r - . r - . f . | r - . f - . o f",
    low_conga: "x . . x . . . x?",
    high_conga: "|: . x? x . . x?,x? x . :| x,x? x . x,x? x . x,x x",
    shaker: "x,x?",
}
CLAVE = {claves: "x . . x . . x . | . . x . x . . ."}

undergrowth = Section(
    "F | Eb | Bb | F | F | Eb | Gm7 | Csus4",
    {marimba: SWING + "D6 . Bb5 G5 . F5 D5 F5 | G5,G5? G5?,G5? G5?,G5? G5 . C5 . .", **GROOVE},
    force=(0.72, 0.8),
)
canopy = Section(
    "Dm | Bb | F | Cm7 | Dm | Bb | Eb | Eb Csus4",
    {
        pipes: """
            A5 - - - - F5 D5 F5 | D5 - - F5 - - Bb5 - | A5 - - - - G5 F5 A5 | G5 - - Eb5 - - C5 - |
            A5 - - - - C6 D6 A5 | Bb5 - - F5 - - D5 - | Eb5 - - G5 - - Bb5 - | Bb5 - G5 - C6 - - .""",
        low_marimba: """
            D4 . F4 A4 . . . . | . . Bb3 . D4 . F4 D4 | C4 . F4 A4 . . . . | . . C4 . Eb4 . G4 Eb4 |
            D4 . F4 A4 . . . . | . . Bb3 . D4 . F4 D4 | Eb4 . G4 Bb4 . G4 Eb4 . | Bb3 Eb4 G4 Bb4 C5,G4 F4,G4 C4 .""",
        **GROOVE,
        **CLAVE,
        kalimba: "x? - - x? - - . .",
        bass: "r - - - - - f .",
    },
    force=(0.66, 0.8),
)
clearing = Section(
    "F | Eb | Bb | F | F | Eb | Bb Eb | F",
    {
        marimba: SWING + "D6 . Bb5 F5 G5 Bb5 G5 Eb5 | F5,F5? F5?,F5? F5+A5 . F5+C6 . . .",
        far_pipes: """
            A4 - - - - - C5 - | G4 - - - - - Bb4 C5 | D5 - - - - - Bb4 - | C5 - - A4 - - . . |
            A4 - - - - - C5 - | Bb4 - - - - - Eb5 - | D5 - - - Bb4 - - - | A4 - - - . C5 D5 C5""",
        bongo: "|: . . . . x,x? x . . | . x . . . x . x,x :| . . . . x,x x,x x,x x,x",
        **GROOVE,
        **CLAVE,
    },
    force=(0.85, 0.85),
)

TUNE = Tune("BG/bgm_zone rung ram.mp3", "F mixolydian", (3, 3, 2), 78, [undergrowth, canopy, clearing], Room(1.0))
