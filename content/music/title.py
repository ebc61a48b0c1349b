"""The title: Fendrel's own theme, a march for setting out."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

trumpet = Player(Instrument.TRUMPET, LEAD, legato=0.88)
flute = Player(Instrument.FLUTE, LEAD, pan=-0.1)
bells = Player(Instrument.GLOCKENSPIEL, PAD, pan=0.35, octave=1)
horns = Player(Instrument.HORNS, COUNTER, pan=-0.4)
strings = Player(Instrument.STRINGS, HARMONY, pan=0.35, floor="A3", legato=0.85)
harp = Player(Instrument.HARP, HARMONY, pan=-0.45, floor="D4", legato=2)
tuba = Player(Instrument.TUBA, BASS, floor="A1", legato=0.75)
timpani = Player(Instrument.TIMPANI, BEAT, floor="F2")
snare = Player(Drum.SNARE, BEAT - 3, pan=0.15)
cymbal = Player(Drum.CRASH, COLOUR, pan=-0.3)

CALL = """
    A4 .  D5 E5 F#5 - A5  -  | B5 - -  G5 D5 -  E5 G5 | F#5 - - D5 A5 - F#5 D5 | E5 - - - - . A4 A4 |
    B4 .  D5 E5 F#5 - B5  -  | B5 - A5 G5 D5 -  G5 -  |"""
OPEN = CALL + "G#5 - - E5 B4 - E5 G#5 | A5 - - - - - . ."
CLOSE = CALL + "G5 - B5 G5 E5 - C#5 E5 | D5 - - - - - . ."
MARCH = {
    strings: ". . x x . . x .",
    tuba: "r - . . v - . . | r - . . v - r -",
    timpani: "r |: . :| r . . . r?,r? r?,r r,r r,r!",
    snare: "|: x . x? x?,x? x . x? x? :| x . x,x? x?,x? x,x? x,x x! .",
    cymbal: "x |: . :|",
}

setting_out = Section(
    "D | G | D/F# | A | Bm | G | E7 | A",
    {trumpet: OPEN, horns: "|: . :| D4 - - - B3 - - - | C#4 - E4 - A4 - G4 -", **MARCH},
    force=(0.72, 0.8),
)
far_hills = Section(
    "G | A | F#m | Bm | Em7 | D/F# | C | Asus4 A",
    {
        flute: """
            D6 - - - - B5 G5 B5 | C#6 - - A5 E5 - - - | C#6 - - - - A5 F#5 A5 | B5 - - F#5 D5 - - - |
            E5 - G5 - B5 - D6 - | D6 - - A5 F#5 - A5 - | G5 - C6 - E6 - - C6 | D6 - - - C#6 - - .""",
        horns: """
            B3 - - - D4 - - - | E4 - - - - C#4 E4 G4 | F#4 | F#4 - - - - D4 C#4 B3 |
            G4 | F#4 - - - D4 - - - | E4 - - - G4 - - - | A4 - - - E4 - - -""",
        harp: "1 2 3 4 5 4 3 2",
        strings: "x?",
        tuba: "r - - - - - f -",
        snare: "|: . :| x? . x? x? x? . x? x? | x?,x? x?,x? x?,x? x,x x,x x,x x!,x x!,x",
    },
    force=(0.62, 0.82),
)
homecoming = Section(
    "D | G | D/F# | A | Bm | G | Em A | D",
    {
        trumpet: CLOSE,
        bells: CLOSE,
        horns: """
            F#4 - - - D4 - - - | D4 - G4 - B4 - - - | A4 - - - F#4 - - - | . A3 C#4 E4 A4 - G4 - |
            F#4 - - - D4 - - - | G4 - - - B4 - - - | E4 - G4 - A4 - G4 - | F#4 - A4 F#4 D4 - . .""",
        **MARCH,
    },
    force=(0.86, 0.86),
)

TUNE = Tune("bgm0.mp3", "D major", (2, 2, 2, 2), 120, [setting_out, far_hills, homecoming], Room(1.8, 0.4))
