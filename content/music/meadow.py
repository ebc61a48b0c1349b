"""Zone 1, the meadow: a skipping jig."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

flute = Player(Instrument.FLUTE, LEAD, legato=0.88)
accordion = Player(Instrument.ACCORDION, LEAD - 1, pan=0.1)
bells = Player(Instrument.GLOCKENSPIEL, PAD, pan=0.4)
clarinet = Player(Instrument.CLARINET, COUNTER - 1, pan=-0.4)
guitar = Player(Instrument.STEEL_GUITAR, HARMONY, pan=0.4)
plucks = Player(Instrument.PIZZICATO, HARMONY, pan=-0.3, floor="D4")
bass = Player(Instrument.UPRIGHT_BASS, BASS, floor="A1")
kick = Player(Drum.KICK, BEAT - 2)
tambourine = Player(Drum.TAMBOURINE, COLOUR, pan=0.3)
block = Player(Drum.HIGH_BLOCK, COLOUR, pan=-0.3)

SKIP = "D5 . B5 A5 - G5 | E5 . C6 G5 - . | D5 . B5 A5 G5 B5 |"
CLIMB = "E5 . B5 A5 - G5 | E5 G5 C6 E6 - D6 |"
OPEN = SKIP + "A5 - - D5 - . |" + CLIMB + "C6 - A5 E5 - G5 | F#5 - A5 D5 - ."
CLOSE = SKIP + "F#5 - - B4 - . |" + CLIMB + "C6 - A5 F#5 G5 A5 | G5 - - - . ."
CLOSING_CHORDS = "G | C | G | B7 | Em | C | Am D | G"
UNDER = """
    B4 - - G4 - - | G4 - - E4 G4 C5 | B4 - - D5 - - | D#4 - F#4 A4 G4 F#4 |
    G4 - - B4 - - | C5 - - G4 - - | E4 - - D4 - C5 | B4 - G4 D4 E4 F#4"""
JIG = {
    guitar: ". . x? x - x?",
    bass: "|: r - . v - . :| r - . f - t",
    kick: "x . . . . . | x . . . . x?",
    tambourine: "|: . . x? x . x? :| x x? x? x x?,x? x,x",
}
BREEZE = {
    plucks: "1 2 3 4 3 2",
    guitar: "x - - - - x?",
    bass: "r - - - - f",
    block: "|: . . . x . . | . . x? x . . :| x . x? x x? x",
}

morning = Section("G | C | G | D | Em | C | Am | D", {flute: OPEN, **JIG}, force=(0.7, 0.74))
company = Section(CLOSING_CHORDS, {flute: CLOSE, clarinet: UNDER, **JIG}, force=(0.76, 0.8))
hilltop = Section(
    "C | D | Bm | Em | Am | D | G | G7",
    {
        accordion: """
            E5 - - - D5 E5 | F#5 - - A5 - - | F#5 - - - E5 D5 | E5 - - B4 - - |
            C5 - - - B4 C5 | D5 - - A5 - F#5 | G5 - - - F#5 G5 | F5 - - D5 - -""",
        clarinet: "G4 | A4 - - F#4 - - | B4 | G4 - - . F#4 G4 | A4 | F#4 | B4 | B4 - - G4 A4 B4",
        **BREEZE,
    },
    force=(0.64, 0.72),
)
downhill = Section(
    "C | Cm | G | E7 | Am | A7 | Dsus4 | D7",
    {
        accordion: """
            E5 - - - G5 C6 | C6 - - G5 - Eb5 | D5 - - - G5 B5 | B5 - - G#5 - E5 |
            A5 - E5 C5 - E5 | A5 - G5 E5 - C#5 | D5 - - G5 - A5 | F#5 - - - . .""",
        clarinet: "C5 - - G4 - - | Eb4 | D4 - - G4 - - | G#4 | A4 | G4 | G4 | A4 B4 C5 A4 F#4 D4",
        **BREEZE,
        tambourine: "|: . . . x? . . :| x . x? x . x? | x x? x? x,x? x,x x,x",
    },
    force=(0.7, 0.84),
)
home = Section(CLOSING_CHORDS, {flute: CLOSE, bells: CLOSE, clarinet: UNDER, plucks: "1 . 3 4 . 3", **JIG}, (0.84, 0.8))

TUNE = Tune("BG/bgm_zone dong co.mp3", "G major", (3, 3), 110, [morning, company, hilltop, downhill, home], Room(1.2))
