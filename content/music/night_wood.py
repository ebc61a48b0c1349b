"""Zone 6, the night wood: a nocturne for piano, with fireflies."""

from assetbuild.audio.sampler import Drum, Instrument
from assetbuild.audio.score import BASS, COLOUR, COUNTER, HARMONY, LEAD, PAD, Player, Section, Tune
from assetbuild.audio.studio import Room

piano = Player(Instrument.PIANO, LEAD, pan=0.1, legato=1.1)
left_hand = Player(Instrument.PIANO, HARMONY + 1, pan=-0.2, floor="Eb3", legato=1.8)
clarinet = Player(Instrument.CLARINET, LEAD - 1, pan=-0.15, legato=1)
cello = Player(Instrument.CELLO, COUNTER - 2, pan=0.4, legato=1)
fireflies = Player(Instrument.CELESTA, PAD - 1, pan=-0.5, floor="Ab5", legato=2)
mist = Player(Instrument.SLOW_STRINGS, PAD - 2, pan=0.3, floor="C4", legato=1)
bass = Player(Instrument.UPRIGHT_BASS, BASS - 1, floor="Ab1")
crickets = Player(Drum.CABASA, COLOUR - 6, pan=0.55)
triangle = Player(Drum.TRIANGLE, COLOUR - 5, pan=-0.4)

DUSK = "Eb5 - - - F5 Eb5 C6 - - Ab5 - - | G5 - - - Ab5 G5 E5 - - C5 - - |"
HUSH = {
    left_hand: "1 2 3 4 3 2 1 2 3 5 4 3",
    bass: "r - - - - - r - - - - v?",
    crickets: ". . . x,x? x? . . . . x,x? x? .",
    triangle: "x |: . :|",
}

moonrise = Section(
    "Ab | C7 | Fm Db | Bbm7 Eb7",
    {piano: DUSK + "F5 - - Ab5 - C6 Db6 - C6 Ab5 - F5 | F5 - - Db5 - F5 Eb5 - - - - .", **HUSH},
    force=(0.56, 0.62),
)
stillness = Section(
    "Ab | C7 | Db Dbm | Eb7 Ab",
    {
        piano: DUSK + "F5 - Ab5 Db6 - F6 E6 - Db6 Ab5 - E5 | Eb5 - G5 Bb5 Ab5,Bb5 G5 Ab5 - - - - .",
        cello: "C4 - - - - - Eb4 - - - - - | E4 - - - - - G4 - - E4 - - | F4 - - - - - E4 - - - - - |"
        "Db4 - - - - - C4 - - Ab3 - G3",
        **HUSH,
    },
    force=(0.62, 0.66),
)
deep_wood = Section(
    "Fm | Cm Db | Bbm7 Ab/C | Bb7 Eb7",
    {
        clarinet: """
            C5 - - F4 - G4 Ab4 - C5 F5 - - | Eb5 - - C5 - G4 Ab4 - - - - . |
            Db5 - - F5 - Db5 C5 - Eb5 Ab5 - - | F5 - - D5 - Bb4 G5 - - Eb5 - Db5""",
        fireflies: ". . . . . . . 3 . 2 . 1 | . . . . . . . . 1 2 3 4",
        mist: "x",
        **HUSH,
    },
    force=(0.62, 0.78),
)
lanterns = Section(
    stillness.chords, {**stillness.lines, mist: "x", fireflies: ". 1 . . 3 . . . . . 2 ."}, force=(0.74, 0.56)
)

TUNE = Tune(
    "BG/BGM_zone dark night.mp3",
    "Ab major",
    (3, 3, 3, 3),
    74,
    [moonrise, stillness, deep_wood, lanterns],
    Room(2.2, 0.45),
)
