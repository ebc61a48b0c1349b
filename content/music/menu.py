"""The menus: an easy shuffle by the camp fire, made to be left running."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, COLOUR, COUNTER, HARMONY, LEAD, Player, Section, Tune
from assetbuild.audio.studio import Room

clarinet = Player(Instrument.CLARINET, LEAD, pan=-0.1, legato=0.9)
vibes = Player(Instrument.VIBRAPHONE, LEAD, pan=0.15)
whistler = Player(Instrument.OCARINA, COUNTER - 2, pan=0.4)
bassoon = Player(Instrument.BASSOON, COUNTER - 1, pan=-0.35)
guitar = Player(Instrument.NYLON_GUITAR, HARMONY, pan=0.35, legato=0.7)
bass = Player(Instrument.UPRIGHT_BASS, BASS, floor="G1")
shaker = Player(Drum.CABASA, COLOUR - 3, pan=-0.4)
rim = Player(Drum.RIM, COLOUR, pan=0.2)

STROLL = """
    .  E4 G4 A4 C5 - E5 - | D5 B4 - G#4 - - . . | . E4 A4 B4 C5 - E5 - | G5 E5 - Bb4 - - . . |
    A4 -  C5 F5 -  E5 F5 - | D5 -  C5 Ab4 - - C5 D5 |"""
SHUFFLE = {
    guitar: "x . x? x . . x? .",
    bass: "r - - . v - - . | r - - . f - t -",
    shaker: "x . x x? x . x x?",
    rim: "|: . . x . . . x . :| . . x . . x? x x?",
}

question = Section(
    "C | E7 | Am | C7 | F | Fm6 | C A7 | D7 G7",
    {clarinet: STROLL + "E5 - C5 G4 A4 - C#5 E5 | D5 - - A4 B4 - . .", **SHUFFLE},
    force=(0.66, 0.7),
)
daydream = Section(
    "Fmaj7 | Em7 | Dm7 G7 | C | F#m7b5 B7 | Em A7 | Dm7 | G7",
    {
        vibes: """
            A5 - - E5 - - C5 E5 | G5 - - D5 - - B4 D5 | F5 A5 - C6 B5 - G5 F5 | E5 - - - - - . . |
            A5 - - E5 D#5 - F#5 A5 | G5 - - B5 A5 - E5 C#5 | D5 F5 A5 C6 - - A5 F5 | G5 - - - . F5 D5 B4""",
        bassoon: """
            A3 - - - C4 - - - | B3 - - - G3 - - - | A3 - - - B3 - - - | C4 - . G3 A3 G3 E3 G3 |
            F#3 - - - B3 - - - | B3 - - - C#4 - - - | D4 - - - A3 - - - | B3 - G3 - F3 - D3 -""",
        **SHUFFLE,
        bass: "r - - . r - v -",
    },
    force=(0.68, 0.76),
)
answer = Section(
    "C | E7 | Am | C7 | F | Fm6 | C G7 | C",
    {
        clarinet: STROLL + "E5 - G5 E5 D5 - B4 G4 | C5 - - - - - . .",
        whistler: """
            . | . . . . . E5 G#5 B5 | A5 - - - - - . . | . . . . . G5 Bb5 G5 |
            A5 | Ab5 | G5 - - - F5 - - - | E5 - . G5 A5 G5 E5 .""",
        **SHUFFLE,
    },
    force=(0.74, 0.68),
)

TUNE = Tune("BG/BGM_menu.mp3", "C major", (2, 2, 2, 2), 108, [question, daydream, answer], Room(1.1, 0.28), swing=0.3)
