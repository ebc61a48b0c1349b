"""Grokkar, a troll of stone with a throat full of gravel."""

from assetbuild.audio.effect import BOLD, SOFT, effect
from assetbuild.audio.synth import STONE, noise, scatter, series, strike, thump, voice


def growl(vowels, hertz, seconds):
    """His voice: deep, rough, and doubled an octave down."""
    throat = voice(vowels, hertz, seconds, size=1.3, wobble=(31, 0.05))
    chest = voice(vowels, tuple(point / 2 for point in hertz), seconds, size=1.6)
    breath = noise(700, seconds).swelling(0.2)
    return (throat + chest * 0.6 + breath * 0.3).fluttering(27, 0.4).driven(1.6)


def footfall(hertz, seconds):
    """His weight on the floor, and the grit it shakes loose."""
    weight = thump(hertz, seconds) + noise((420, 120), seconds).fading() * 0.6
    grit = scatter(STONE, 11 * hertz, round(24 * seconds), seconds, seed=hertz)
    return weight.driven(2) + strike(STONE, 2.6 * hertz, 0.14) * 0.7 + grit.at(0.03) * 0.2


@effect("BOSS/Grokkar_foot1.mp3", SOFT)
def left_step():
    """The heavier foot."""
    return footfall(68, 0.2)


@effect("BOSS/Grokkar_foot2.mp3", SOFT)
def right_step():
    """The lighter foot."""
    return footfall(79, 0.18)


@effect("BOSS/Grokkar_jump.mp3")
def jump():
    """He heaves himself off the ground."""
    air = noise((250, 1000), 0.4).swelling(0.5)
    return footfall(85, 0.12) * 0.6 + growl("uom", (105, 160, 175), 0.28) + air * 0.5


@effect("BOSS/Grokkar_land.mp3", BOLD)
def land():
    """Both feet, and the arena shakes."""
    return series(0.05, (footfall(66, 0.25), footfall(52, 0.6))).ringing(0.8)


@effect("BOSS/Grokkar_atk.mp3")
def throw():
    """A bark and the swing of an arm; it serves for all ten weapons."""
    swing = noise((400, 1700, 600), 0.32, 1).swelling(0.45)
    return growl("aao", (150, 175, 120), 0.24) + swing.at(0.07) * 0.9


@effect("BOSS/Grokkar_fireball.mp3", BOLD)
def fireball():
    """A roar that turns into flame."""
    flame = noise((350, 1400, 800, 400), 0.85, 2).fluttering((19, 12), 0.45).swelling(0.3)
    embers = scatter(STONE, 2200, 10, 0.55).at(0.2)
    return growl("oaa", (95, 135, 110), 0.45) * 0.6 + flame * 1.4 + embers * 0.15


@effect("BOSS/Grokkar_die.mp3", BOLD)
def defeat():
    """A long sinking bellow, and he comes down as rubble."""
    bellow = growl("aaoum", (165, 205, 160, 110, 70), 1.25)
    rubble = footfall(50, 0.7) + scatter(STONE, 430, 20, 0.9, seed=4) * 0.8
    return (strike(STONE, 260, 0.25) + bellow + rubble.at(0.95) * 0.8).ringing(1.0, 0.3)
