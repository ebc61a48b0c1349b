"""Fendrel's own sounds: soft paws, a leaf cape and a small voice."""

from assetbuild.audio.effect import BOLD, SOFT, effect
from assetbuild.audio.sampler import Instrument
from assetbuild.audio.synth import HOLLOW, WOOD, noise, phrase, scatter, series, strike, thump, tone, voice


@effect("CHARACTER/sfx_jump.mp3", SOFT)
def jump():
    """A push of the paws, a round hop and a flick of the cape."""
    hop = tone((270, 480, 590, 610), 0.16).fading(0.012)
    cape = noise((1200, 3200), 0.14).swelling()
    return thump(130, 0.05) * 0.4 + hop + cape * 0.16


@effect("CHARACTER/sfx_jump_special.mp3")
def spin_jump():
    """The cape whirls like a top."""
    whirl = noise((700, 2400, 1800), 0.42, 0.9).fluttering((17, 24)).swelling()
    hum = tone((330, 700, 880), 0.38, wobble=(20, 0.07)).swelling(0.15)
    return thump(140, 0.05) * 0.4 + whirl * 0.8 + hum * 0.5


@effect("CHARACTER/sfx_kick.mp3")
def kick():
    """A paw sends something hollow flying."""
    flight = noise((2200, 900), 0.16).swelling(0.2).at(0.02)
    return thump(170, 0.1) + strike(WOOD, 560, 0.1) * 0.8 + flight * 0.3


@effect("CHARACTER/sfx_climb tree.mp3", SOFT, loop=0.88)
def climb():
    """Paw over paw through leaves."""
    grips = (
        noise(2 * hertz + 1200, 0.19, seed=hertz).swelling(0.2) * 0.4 + strike(WOOD, hertz, 0.09) * 0.7
        for hertz in (300, 380, 320, 410)
    )
    return series(0.22, grips).at(0.02)


@effect("CHARACTER/sfx_on the wall.mp3", SOFT, loop=1.2)
def wall_slide():
    """Pads brushing down a wall."""
    brushes = (noise(850, 0.6, 1.6, seed).swelling(0.5) for seed in range(6))
    grit = (scatter(WOOD, 1300, 5, 0.4, seed) for seed in range(3))
    return series(0.2, brushes).fluttering(15, 0.5) + series(0.4, grit).at(0.05) * 0.7


@effect("sfx/sfx_renzo_damage.mp3", BOLD)
def hurt():
    """A yelp, and the power drains away."""
    yelp = voice("iau", (760, 1050, 620), 0.2, size=0.7)
    shrink = tone((620, 210), 0.4, HOLLOW, wobble=(13, 0.06)).swelling(0.15)
    return thump(140, 0.12) * 0.8 + yelp + shrink.at(0.13) * 0.4


@effect("sfx/sfx_lose.mp3", BOLD)
def life_lost():
    """A whimper, and a tumble down the marimba."""
    whimper = voice("iaou", (820, 980, 700, 480), 0.38, size=0.7, wobble=(9, 0.03))
    tumble = phrase(Instrument.MARIMBA, "A5 F5 G5 D5 Eb5 Bb4 A4 D4+D3", 0.095, 0.3)
    return (thump(110, 0.18) + whimper * 0.7 + tumble.at(0.28)).ringing(0.7)
