"""Zone 5, the volcano: low brass over an engine of strings and drums."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, Player, Section, Tune
from assetbuild.audio.studio import Room

trombone = Player(Instrument.TROMBONE, LEAD, pan=0.1, legato=0.85)
horns = Player(Instrument.HORNS, LEAD, pan=-0.15)
brass = Player(Instrument.BRASS, LEAD - 3, pan=-0.2, octave=1, legato=0.85)
trumpet = Player(Instrument.TRUMPET, COUNTER - 1, pan=0.4, legato=0.8)
strings = Player(Instrument.STRINGS, HARMONY, pan=-0.4, floor="G4", legato=0.7)
tuba = Player(Instrument.TUBA, BASS - 2, floor="Ab1", legato=0.7)
bass = Player(Instrument.FINGERED_BASS, BASS - 2, floor="Ab1", legato=0.7)
kick = Player(Drum.KICK, BEAT + 1)
snare = Player(Drum.SNARE, BEAT, pan=0.1)
tom = Player(Drum.LOW_TOM, BEAT, pan=-0.25)
hat = Player(Drum.HI_HAT, COLOUR - 2, pan=0.4)
cymbal = Player(Drum.CRASH, COLOUR + 2, pan=-0.35)

FORGE = """
    C3! - . C3 G3 - F#3 G3 | Eb4! - - D4 C4 - G3 - | Ab3! - . Ab3 C4 - Bb3 C4 | G3! - - - D3 - . . |
    C3! - . C3 G3 - F#3 G3 | Eb4! - - F4 G4 - Eb4 - |"""
OPEN = FORGE + "F4 - . Db4 Ab3 - Db4 F4 | D4 - B3 - G3 - . ."
CLOSE = FORGE + "F4 - Db4 - D4 - B3 G3 | C4! - - - . C4! . ."
CLOSING_CHORDS = "Cm | Cm | Ab | G | Cm | Cm | Db G | Cm"
SPARKS = """
    . | . . . . G4,G4 C5 Eb5 . | C5 - - - Eb5 - - - | D5 . B4,B4 D5 G5 - F5 D5 |
    Eb5 - - - . . . . | . . . . G4,G4 C5 Eb5 G5 | Ab5 - F5 - G5 - D5 - | Eb5 - - - . G5 . ."""
ENGINE = {
    strings: "1! 1 2 1! 1 3 1! 2",
    tuba: "r! - . r - . r .",
    bass: "r r r r r r o r",
    kick: "x . . x . . x .",
    snare: "|: . . x . . . x . :| . . x . x,x? x,x . .",
    tom: "|: . | . . . . . x? . x,x? :| . . . . . . x,x x,x!",
    hat: "x x? x x? x x? x x?",
    cymbal: "x |: . :|",
}

embers = Section("Cm | Cm | Ab | G | Cm | Cm | Db | G", {trombone: OPEN, **ENGINE}, force=(0.74, 0.8))
flames = Section(CLOSING_CHORDS, {trombone: CLOSE, trumpet: SPARKS, **ENGINE}, force=(0.8, 0.84))
crater = Section(
    "Fm | Cm | Ab | Eb | Fm | Db | Dm7b5 | G",
    {
        horns: """
            F4 - - - Ab4 - - C5 | G4 - - - - - Eb4 G4 | Ab4 - - - C5 - - Eb5 | Bb4 - - - - - G4 Bb4 |
            C5 - - Ab4 - - F4 - | Db5 - - Ab4 - - F4 - | D5 - - C5 - - Ab4 - | B4 - - - D5 - - .""",
        trombone: """
            C3? | Eb3? - - - C3? - - - | Eb3? | G3? - - - Eb3? - - - |
            Ab3? | F3? | F3? | G3 . G3 . G3 F3 Eb3 D3""",
        **ENGINE,
        strings: "1 2 3 4 3 2 3 2",
        tuba: "r - - - - - r -",
        kick: "x . . . . . . x?",
        snare: "|: . . . . x . . . :| x? x? x? x? x x x x | x,x? x,x? x,x? x,x? x,x x,x . .",
    },
    force=(0.7, 0.9),
)
eruption = Section(CLOSING_CHORDS, {trombone: CLOSE, brass: CLOSE, trumpet: SPARKS, **ENGINE}, force=(0.86, 0.86))

TUNE = Tune("BG/bgm_zone_nui_lua.mp3", "C minor", (2, 2, 2, 2), 154, [embers, flames, crater, eruption], Room(1.3))
