"""Zone 2, the desert: a caravan dance in seven, on plucked strings."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, BEAT, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

lute = Player(Instrument.KOTO, LEAD, legato=1.2)
dulcimer = Player(Instrument.DULCIMER, PAD, pan=0.4, octave=1)
reed = Player(Instrument.OBOE, LEAD - 1, pan=-0.1)
low_reed = Player(Instrument.ENGLISH_HORN, COUNTER - 1, pan=-0.4)
guitar = Player(Instrument.NYLON_GUITAR, HARMONY, pan=0.35, floor="D3")
drone = Player(Instrument.SITAR, PAD - 2, pan=-0.3, floor="C3")
bass = Player(Instrument.FRETLESS_BASS, BASS, floor="A1")
low_drum = Player(Drum.LOW_CONGA, BEAT, pan=-0.15)
high_drum = Player(Drum.HIGH_BONGO, BEAT - 3, pan=0.25)
jingles = Player(Drum.TAMBOURINE, COLOUR, pan=0.5)

TRAIL = """
    D4 A4 A4 G4,A4 Bb4 A4 G4 | F#4 - G4 F#4,Eb4 D4 - . | Eb4 Bb4 Bb4 A4,Bb4 G4 F#4 G4 | A4 - - - D5 A4 . |
    D5 - Bb4 C5,D5 G4 A4 Bb4 | C5 - G4 A4,Bb4 C5 Bb4 G4 |"""
OPEN = TRAIL + "Bb4 G4 Eb4 G4 Bb4 C5 Bb4 | A4 - A4?,A4? A4?,A4? A4 . ."
CLOSE = TRAIL + "G4 Bb4 G4 F#4,G4 Eb4 F#4 Eb4 | D4 - D4?,D4? D4?,D4? D4 . ."
CHORDS = "D | D | Eb | D | Gm | Cm | Eb | D"
UNDER = "A3 - - - D4 - - | D4 - - - A4 - - | G4 | F#4 - - - F#4 G4 A4 | G4 | Eb4 | Bb3 | A3 - - - F#4 Eb4 D4"
CARAVAN = {
    guitar: "1 . x . x . x?",
    drone: "r+f | -",
    bass: "r - . r f - r | r - . r o f r",
    low_drum: "x! . . x? x . .",
    high_drum: "|: . x? x . . x x? | . x?,x? x . . x x?,x? :| x,x? x?,x? x,x? x?,x? x! x,x x,x",
}
SHIMMER = {dulcimer: CLOSE, jingles: "x . x? . x x? x?"}

dunes = Section(CHORDS, {lute: OPEN, **CARAVAN}, force=(0.7, 0.76))
riders = Section(CHORDS, {lute: CLOSE, low_reed: UNDER, **CARAVAN}, force=(0.78, 0.8))
mirage = Section(
    "Gm | Gm | Cm | Cm | Eb | Cm | Eb | D",
    {
        reed: """
            G5 - - - - F#5 G5 | Bb5 - A5 G5 D5 - - | Eb5 - - - - D5 Eb5 | G5 - Eb5 D5 C5 - - |
            Bb4 - Eb5 - G5 - Bb5 | C6 - - Bb5,A5 G5 - - | G5 - Bb5 A5,G5 Eb5 - - | D5 - - - - - .""",
        low_reed: "Bb3 | D4 - - - G4 - - | G4 | Eb4 - - - G4 Eb4 C4 | Eb4 | G4 - - - Eb4 - - | G4 | F#4",
        **CARAVAN,
        guitar: "1 3 4 5 6 5 4",
        bass: "r - - - f - -",
        low_drum: "x . . . x? . .",
    },
    force=(0.62, 0.82),
)
oasis = Section(CHORDS, {lute: CLOSE, low_reed: UNDER, **CARAVAN, **SHIMMER}, force=(0.88, 0.82))

TUNE = Tune("BG/BGM_zone sa mac.mp3", "D hijaz", (2, 2, 3), 134, [dunes, riders, mirage, oasis], Room(1.4))
