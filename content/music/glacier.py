"""Zone 8, the glacier: bells at dawn, in a broad three."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

celesta = Player(Instrument.CELESTA, LEAD, legato=1.5)
glockenspiel = Player(Instrument.GLOCKENSPIEL, HARMONY, pan=0.35, legato=2)
vibes = Player(Instrument.VIBRAPHONE, LEAD, pan=-0.1, legato=1.1)
chimes = Player(Instrument.TUBULAR_BELLS, PAD, pan=-0.45, floor="C4")
music_box = Player(Instrument.MUSIC_BOX, HARMONY - 1, pan=0.45, floor="B3", legato=2)
flute = Player(Instrument.FLUTE, COUNTER - 1, pan=-0.35, legato=1)
voices = Player(Instrument.SOFT_VOICES, PAD, pan=0.15, floor="G#3", legato=1)
bass = Player(Instrument.FRETLESS_BASS, BASS - 1, floor="A1")
sleigh = Player(Drum.SLEIGH_BELLS, COLOUR - 1, pan=0.4)
triangle = Player(Drum.TRIANGLE, COLOUR - 4, pan=-0.5)
kick = Player(Drum.KICK, BEAT - 4)

PEAL = """
    B5 G#5 E5 B5 - G#5,B5 | A#5 - C#6 - F#5 - | B5 G#5 E5 B5 - D#6,E6 | C#6 - - A#5 - . |
    D#6 B5 G#5 D#6 - B5 | E6 - C#6 G#5 - B5,C#6 |"""
FROST = {
    music_box: "1,3 2,4 3,2 1,3 2,4 3,2",
    chimes: "r | .",
    voices: "x",
    bass: "r - - r - f",
    sleigh: "|: x? x x? x x? x :| x? x x?,x? x,x? x,x x,x",
}

first_light = Section(
    "E | F#/E | E | F#/E | G#m | C#m | Amaj7 | B",
    {celesta: PEAL + "C#6 A5 E5 G#5 - E5 | F#5 - - - . .", **FROST, sleigh: ". x? . x? . x?"},
    force=(0.64, 0.72),
)
crevasse = Section(
    "C#m | G#m | Amaj7 | E | C#m | D#m7 | F# | Bsus4 B",
    {
        vibes: """
            G#4 - C#5 - E5 D#5,C#5 | D#5 - - B4 - - | A4 - C#5 - E5 F#5,G#5 | G#5 - - E5 - - |
            G#5 - E5 - C#6 B5,G#5 | A#5 - F#5 - D#5 - | C#5 F#5 A#5 C#6 - A#5 | B5 - - F#5 - .""",
        glockenspiel: """
            . | . . G#5,B5 D#6 . . | . | . . E5,G#5 B5 . . |
            . | . | . | . . E6,B5 D#6,B5 F#5,B5 D#6""",
        **FROST,
        music_box: "1 2 3 4 3 2",
        bass: "r - - - f -",
        triangle: "x | .",
    },
    force=(0.66, 0.8),
)
SUNRISE = PEAL + "A#5 C#6 F#6 C#6 A#5 F#5 | E5+B5 - - - . ."
rose_dawn = Section(
    "E | F#/E | E | F#/E | G#m | C#m | F# | E",
    {
        celesta: SUNRISE,
        glockenspiel: SUNRISE,
        flute: """
            G#4 - - - B4 - | C#5 - - - A#4 - | B4 - - - E5 - | F#5 - E5 - C#5 - |
            B4 - - - D#5 - | C#5 - - - E5 - | C#5 - - - A#4 - | G#4 - B4 E5 - .""",
        kick: "x . . x? . .",
        **FROST,
    },
    force=(0.82, 0.74),
)

TUNE = Tune("BG/bgm_zone ice.mp3", "E lydian", (2, 2, 2), 84, [first_light, crevasse, rose_dawn], Room(2.4, 0.45))
