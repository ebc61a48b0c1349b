"""Things to collect, and the furniture of a stage."""

from assetbuild.audio.effect import BOLD, SOFT, effect
from assetbuild.audio.sampler import Instrument
from assetbuild.audio.synth import (
    CLAY,
    GLASS,
    HOLLOW,
    STONE,
    WOOD,
    bubble,
    noise,
    phrase,
    scatter,
    series,
    strike,
    thump,
    tone,
)
from assetbuild.audio.theory import frequency


@effect("CHARACTER/sfx_get coin.mp3", SOFT)
def coin():
    """A bead of amber dropped among others: one bright chink with a tiny rebound."""
    chink = strike(GLASS, frequency("A6"), 0.26) + strike(GLASS, frequency("D6"), 0.2)
    rebound = strike(GLASS, frequency("A7"), 0.14).at(0.04)
    return (bubble(700, 0.035) * 0.7 + chink + rebound * 0.35).ringing(0.3, 0.15)


@effect("CHARACTER/sfx_powerup1.mp3", BOLD)
def grow():
    """Three gulps, each bigger, and a proud chord."""
    gulps = series(0.11, (bubble(hertz, 0.13) for hertz in (220, 290, 390)))
    stretch = tone((200, 260, 590), 0.4, HOLLOW).swelling(0.8)
    chord = phrase(Instrument.MARIMBA, "D4+D5 A5 F#5+D6", 0.05)
    return (gulps * 0.7 + stretch * 0.25 + chord.at(0.35)).ringing()


@effect("CHARACTER/sfx_powerup2.mp3", BOLD)
def blossom():
    """A lotus opens on a sweep of the harp."""
    petals = phrase(Instrument.HARP, "E4 B4 F#5 G#5 A#5 D#6", 0.05, 0.35)
    glow = phrase(Instrument.CELESTA, "B5+E6+G#6", hold=0.35).at(0.32)
    return (petals + glow * 0.7 + noise((2500, 7000), 0.6).swelling(0.6) * 0.05).ringing()


@effect("CHARACTER/sfx_1up.mp3", BOLD)
def extra_life():
    """A heartbeat, answered by a bird-like call."""
    heart = series(0.13, (thump(100, 0.12), thump(125, 0.14)))
    call = "F5 D6 Bb5 F6"
    answer = phrase(Instrument.OCARINA, call, 0.11, 0.12) * 0.6
    answer += phrase(Instrument.KALIMBA, call, 0.11, 0.35)
    return (heart * 0.6 + answer.at(0.14)).ringing(0.7)


@effect("CHARACTER/sfx_get star.mp3", BOLD)
def firefly_star():
    """A swarm of fireflies spirals upwards."""
    spiral = "D5 A5 F#5 B5 A5 E6 B5 F#6 E6 A6+D6"
    swarm = noise((2000, 7500), 0.9, 0.8).fluttering(22).swelling(0.6)
    glow = phrase(Instrument.STRINGS, "D4+A4+E5+F#5", hold=0.6)
    sparks = phrase(Instrument.CELESTA, spiral, 0.06, 0.3)
    return (sparks + glow * 0.4 + swarm * 0.1).ringing(0.8)


@effect("sfx/sfx_sprout item.mp3")
def crate_opens():
    """A knock on the crate, and its prize squeezes out like a cork."""
    squeeze = tone((260, 330, 520), 0.22, HOLLOW).fluttering(34, 0.6).swelling(0.7)
    cork = bubble(620, 0.09) + strike(GLASS, 1480, 0.25).at(0.04) * 0.35
    return strike(WOOD, 250, 0.14) + squeeze.at(0.04) * 0.35 + cork.at(0.25) * 0.8


@effect("CHARACTER/sfx_tree_grow up.mp3", SOFT, loop=1.2)
def vine_grows():
    """A stem creaks upwards and puts out leaves."""
    creaks = (tone((hertz, 1.6 * hertz), 0.55, HOLLOW).fluttering((24, 38)).swelling(0.5) for hertz in (190, 240, 215))
    leaves = (bubble(hertz) for hertz in (520, 660, 590, 780, 700, 880))
    rustle = (noise(2800, 0.8, seed=seed).swelling(0.5) for seed in range(3))
    return series(0.4, creaks) * 0.5 + series(0.2, leaves).at(0.05) * 0.6 + series(0.4, rustle) * 0.12


@effect("sfx/sfx_break brick.mp3")
def brick_breaks():
    """Fired clay cracks and its shards patter down."""
    crack = noise((2400, 700), 0.14, 2).fading(0.001) + strike(CLAY, 420, 0.12) * 0.7
    return thump(120, 0.14) * 0.7 + crack + scatter(CLAY, 1050, 11, 0.36).at(0.04) * 0.6


@effect("sfx/sfx_ground_drop.mp3", SOFT, loop=0.8)
def ledge_trembles():
    """A loose ledge chatters in its seat."""
    pitches = (230, 270, 215, 290, 245, 205, 280, 235, 260, 220)
    chatter = series(0.08, (strike(STONE, hertz, 0.1) for hertz in pitches))
    grit = series(0.4, (scatter(STONE, 1300, 5, 0.35, seed) for seed in range(2)))
    return (chatter + grit * 0.3).at(0.02)


@effect("sfx/sfx_spring.mp3")
def spring():
    """A coil lets go and quivers."""
    coil = tone((150, 330, 400, 430, 440), 0.5, HOLLOW, wobble=(19, 0.13)).fading(0.01)
    return strike(WOOD, 210, 0.07) * 0.5 + coil + noise((900, 3000), 0.2).swelling() * 0.1
