"""Buttons and rewards: carved wood and small bells."""

from assetbuild.audio.effect import BOLD, SOFT, effect
from assetbuild.audio.sampler import Instrument
from assetbuild.audio.synth import GLASS, HOLLOW, WOOD, bubble, noise, phrase, scatter, series, strike, thump, tone


@effect("sfx/sfx_click button.mp3", SOFT)
def click():
    """A wooden key goes down and comes up."""
    down = strike(WOOD, 660, 0.09) + bubble(330, 0.07) * 0.7
    return down + strike(WOOD, 990, 0.06).at(0.045) * 0.5


@effect("sfx/sfx_button_fail.mp3")
def refusal():
    """Two dull knocks, like a shake of the head."""
    knocks = (strike(WOOD, hertz, 0.1) + tone((hertz, 0.93 * hertz), 0.17, HOLLOW).fading() for hertz in (247, 196))
    return series(0.13, knocks)


@effect("sfx/sfx_get_coin_diamond.mp3")
def purchase():
    """Coins pour into a purse."""
    chime = phrase(Instrument.CELESTA, "G5+E6 C6+G6", 0.09, 0.3).at(0.36)
    return (scatter(GLASS, 2300, 18, 0.5) + thump(150, 0.1) * 0.4 + chime * 0.7).ringing()


@effect("sfx/sfx_get_daylyreward.mp3", BOLD)
def reward():
    """A lid pops and the gift shines."""
    sweep = phrase(Instrument.HARP, "C4 G4 C5 D5 E5 A5", 0.04, 0.3)
    shine = phrase(Instrument.GLOCKENSPIEL, "G5 E5 A5 E5+C6", 0.1, 0.4).at(0.24)
    coins = scatter(GLASS, 3000, 9, 0.5, seed=2).at(0.5)
    return (bubble(300) * 0.6 + sweep + shine * 0.7 + coins * 0.2).ringing(0.8)


@effect("sfx/sfx_get_star.mp3", BOLD)
def star_earned():
    """A star swoops in and is stamped into place."""
    swoop = noise((900, 5000), 0.22, 0.9).swelling(0.8)
    stamp = thump(160, 0.12) * 0.5 + phrase(Instrument.CELESTA, "D5+A5 F#6 E6 A6", 0.05, 0.4)
    return (swoop * 0.3 + stamp.at(0.18)).ringing(0.9, 0.35)
