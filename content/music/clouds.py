"""Zone 10, above the clouds: long wings in nine-eight; Fendrel's theme opens the middle."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

violins = Player(Instrument.STRINGS, LEAD, pan=-0.1, legato=1)
flute = Player(Instrument.FLUTE, COUNTER, pan=0.2)
trumpet = Player(Instrument.TRUMPET, LEAD - 1, pan=0.1)
horns = Player(Instrument.HORNS, COUNTER, pan=-0.4)
harp = Player(Instrument.HARP, HARMONY + 1, pan=0.45, floor="Bb3", legato=2)
choir = Player(Instrument.CHOIR, PAD, pan=-0.25, floor="Bb3", legato=1)
bells = Player(Instrument.GLOCKENSPIEL, PAD - 2, pan=0.4, floor="G5", legato=2)
bass = Player(Instrument.FINGERED_BASS, BASS, floor="Ab1")
kick = Player(Drum.KICK, BEAT - 1)
snare = Player(Drum.SNARE, BEAT - 3, pan=0.1)
ride = Player(Drum.RIDE, COLOUR - 2, pan=0.4)
cymbal = Player(Drum.CRASH, COLOUR, pan=-0.35)

GLIDE = """
    Bb4 - - G5 - - - F5 Eb5 | F5 - - Bb5 - - - - - | C5 - - Ab5 - - - G5 F5 | G5 - - Eb5 - - - - - |
    Eb5 - - C6 - - - Bb5 Ab5 | Bb5 - - Eb6 - - Bb5 - G5 |"""
OPEN = GLIDE + "A5 - - F5 - A5 C6 - A5 | Bb5 - - - - - - . ."
CLOSE = GLIDE + "B5 - - Gb5 - - Ab5 - Db6 | Eb6 - - - - - - . ."
WIND = {
    harp: "1 2 3 4 5 6 5 4 3",
    bass: "r - - - - r f - r",
    kick: "x . . . . x? . . .",
    ride: "x . x? x . x? x . x?",
    snare: "|: . . . . . . x . . :| . . x? x . x? x,x? x,x x,x",
    cymbal: "x |: . :|",
}

updraught = Section(
    "Eb | Bb/D | Fm7 | Cm | Ab | Eb/G | F7 | Bb",
    {
        violins: OPEN,
        horns: "|: . :| C4 | Bb3 - - - - - Eb4 - - | Eb4 - - C4 - - F4 - - | D4 - - F4 - - Bb4 - -",
        **WIND,
    },
    force=(0.7, 0.78),
)
summit = Section(
    "Eb | Ab | Eb/G | Bb | Cm | Ab | Db | Bb",
    {
        trumpet: """
            Bb4 - . Eb5 - F5 G5 - Bb5 | C6 - - Ab5 - Eb5 - F5 Ab5 | G5 - - Eb5 - Bb5 - G5 Eb5 | F5 - - - - - . . Bb4 |
            C5 - . Eb5 - F5 G5 - C6 | C6 - Bb5 Ab5 - - Eb5 - - | F5 - - Ab5 - - Db6 - - | Bb5 - - - - - - . .""",
        horns: """
            G4 | Ab4 - - Eb4 - - C4 - - | Eb4 | D4 - F4 Bb4 - - F4 - D4 |
            Eb4 | Eb4 - - - - - Ab4 - - | Ab4 - - F4 - - Ab4 - - | F4 - - D4 - F4 Bb4 - Ab4""",
        choir: "x",
        **WIND,
        bass: "r - r r - r f - r",
        snare: "|: x . x?,x? x . x? x . x? :| x,x? x?,x? x?,x? x,x? x?,x x,x x,x x,x x!,x",
    },
    force=(0.72, 0.86),
)
open_sky = Section(
    "Eb | Bb/D | Fm7 | Cm | Ab | Eb/G | B B Db | Eb",
    {
        violins: CLOSE,
        flute: CLOSE,
        horns: """
            Eb4 - - - - - G4 - - | Bb4 - - F4 - D4 F4 - Bb4 | Ab4 - - - - - F4 - - | G4 - - C4 - Eb4 G4 - Bb4 |
            Ab4 - - - - - Eb4 - - | G4 - - - - - Bb4 - - | Gb4 - - Eb4 - - F4 - Ab4 | G4 - - Bb4 - G4 Eb4 - -""",
        choir: "x",
        bells: ". | . . . . . . 1 2 3",
        **WIND,
    },
    force=(0.88, 0.84),
)

TUNE = Tune("BG/BGM_zone tren may.mp3", "Eb major", (3, 3, 3), 92, [updraught, summit, open_sky], Room(2.2, 0.42))
