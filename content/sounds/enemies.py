"""The creatures of the stages, each in the material it is made of."""

from assetbuild.audio.effect import BOLD, SOFT, effect
from assetbuild.audio.synth import (
    BAMBOO,
    CLAY,
    HOLLOW,
    METAL,
    PURE,
    STONE,
    WOOD,
    bubble,
    noise,
    scatter,
    series,
    strike,
    thump,
    tone,
    voice,
)


def knocked_away(hertz):
    """A smack, and something tumbling off the stage."""
    tumble = tone((hertz, 1.25 * hertz, 0.9 * hertz, 0.5 * hertz), 0.4, PURE)
    air = noise((2200, 700), 0.35).swelling(0.2)
    flight = (tumble.swelling(0.2) + air * 0.6).fluttering(14, 0.6)
    return thump(160, 0.09) * 0.8 + flight.at(0.04) * 0.3


def rolling_up(material, hertz):
    """Plates closing one over another."""
    plates = (strike(material, hertz * 1.12**step, 0.09) for step in range(4))
    return thump(150, 0.1) * 0.8 + series(0.036, plates) * 0.8


@effect("enemy/sfx_mumpet_die.mp3")
def mumpet_stomped():
    """A dust-puff goes flat with a grumble."""
    dust = noise((1500, 450), 0.22, 2).fading(0.008)
    grumble = voice("um", (290, 190), 0.15, size=0.8)
    return thump(170, 0.12) + bubble(310, 0.06) * 0.6 + dust * 0.6 + grumble.at(0.03) * 0.5


@effect("enemy/mumpet_die_fly.mp3")
def mumpet_knocked_away():
    """An offended squawk in a cloud of dust."""
    squawk = voice("uao", (300, 440, 250), 0.27, size=0.8)
    return knocked_away(640) + noise(1100, 0.14).fading() * 0.5 + squawk * 0.6


@effect("enemy/carapo_die_normal.mp3")
def carapo_rolls_up():
    """The pill bug zips itself into a ball."""
    return rolling_up(WOOD, 620) + bubble(480).at(0.14) * 0.6


@effect("enemy/Carapo_die_fly.mp3")
def carapo_knocked_away():
    """A tap on chitin and a chirp."""
    chirp = voice("ii", (900, 1250, 800), 0.2, size=0.7).fluttering(38)
    return knocked_away(820) + strike(WOOD, 740, 0.09) * 0.7 + chirp.at(0.03) * 0.5


@effect("enemy/wingt_die_1.mp3")
def wingtrodder_loses_wings():
    """Dragonfly wings sputter out."""
    buzz = voice("ee", (230, 200, 110), 0.36).fluttering((42, 14))
    return thump(180, 0.08) + strike(WOOD, 900, 0.06) * 0.6 + buzz * 0.7


@effect("enemy/Coat_impact.mp3", SOFT)
def shell_rebounds():
    """A sliding shell knocks against a wall."""
    return strike(BAMBOO, 430, 0.13) + strike(CLAY, 690, 0.07) * 0.5 + thump(150, 0.07) * 0.6


@effect("enemy/rattlo_die_normal.mp3")
def rattlo_rolls_up():
    """Brass plates clatter shut."""
    return rolling_up(METAL, 520) + strike(METAL, 780, 0.28).at(0.14) * 0.5


@effect("enemy/Rattlo_die_fly.mp3")
def rattlo_knocked_away():
    """A clang and loose rivets."""
    rivets = scatter(METAL, 1300, 6, 0.28).at(0.06)
    return knocked_away(560) + strike(METAL, 440, 0.35) * 0.7 + rivets * 0.3


@effect("enemy/red_die_normal.mp3")
def turtle_hides():
    """The tortoise ducks into its pot, which rocks once."""
    duck = tone((520, 240), 0.1, HOLLOW).swelling()
    pot = series(0.1, (strike(CLAY, 390, 0.18), strike(CLAY, 440, 0.12) * 0.5))
    return thump(140, 0.1) * 0.7 + duck * 0.4 + pot


@effect("enemy/Red_die_fly.mp3")
def turtle_knocked_away():
    """A pot rings, with a slow voice inside it."""
    groan = voice("oou", (210, 270, 170), 0.3)
    return knocked_away(520) + strike(CLAY, 520, 0.2) * 0.8 + groan.at(0.05) * 0.4


@effect("enemy/winged_die_1.mp3")
def fly_turtle_loses_rotor():
    """The maple seed snaps off and spins down."""
    rotor = noise((1700, 600), 0.45, 0.8).fluttering((28, 9), 1).swelling(0.1)
    return strike(WOOD, 1150, 0.05) * 0.7 + strike(CLAY, 400, 0.14) * 0.7 + rotor


@effect("enemy/Plant_sprout.mp3", SOFT)
def snapvine_rises():
    """A slither up the hollow stump and two snaps of the lid."""
    slither = tone((150, 330), 0.24, HOLLOW).fluttering(30, 0.5).swelling(0.7)
    leaves = noise((700, 2200), 0.24).swelling(0.6)
    snaps = series(0.09, (strike(WOOD, hertz, 0.06) for hertz in (700, 610)))
    return slither * 0.4 + leaves * 0.25 + snaps.at(0.23)


@effect("enemy/plant_fireball.mp3")
def snapvine_spits():
    """A wet pop with a hot breath behind it."""
    breath = noise((2400, 800), 0.26).fluttering(31, 0.4).fading(0.02)
    return bubble(260, 0.08) + breath.at(0.03) * 0.8


@effect("enemy/plant_die.mp3")
def snapvine_wilts():
    """The stalk snaps and the pitcher drains."""
    glugs = series(0.07, (bubble(hertz, 0.09) for hertz in (520, 410, 330, 240)))
    leaves = noise((2800, 1100), 0.32).fading()
    return strike(WOOD, 830, 0.06) + glugs.at(0.04) * 0.7 + leaves * 0.35


@effect("enemy/Hammer_atk.mp3", SOFT)
def maulgrim_throws():
    """A mallet leaves the hand, end over end."""
    mallet = noise((600, 1300, 700), 0.38, 0.9).fluttering(11, 0.9).swelling(0.25)
    return voice("ua", (150, 175), 0.1) * 0.4 + mallet


@effect("enemy/Hammer_jump.mp3", SOFT)
def maulgrim_jumps():
    """A grunt, and tools clink in the apron."""
    tools = scatter(METAL, 1700, 3, 0.12).at(0.06)
    return thump(110, 0.08) * 0.7 + voice("uom", (135, 205), 0.16) + tools * 0.25


@effect("enemy/Hammer_die.mp3")
def maulgrim_falls():
    """The smith's anvil note, and his groan."""
    groan = voice("aou", (190, 215, 115), 0.4, size=1.1, wobble=(26, 0.04))
    return knocked_away(440) + strike(METAL, 930, 0.35) * 0.5 + groan.at(0.04) * 0.7


@effect("enemy/Nimbolo_atk.mp3", SOFT)
def nimbolo_drops():
    """Two cross hoots over a mutter of thunder."""
    hoots = voice("uu", (430, 470, 420), 0.1) + voice("uu", (400, 430, 340), 0.2).at(0.13)
    return hoots + noise((260, 120), 0.5).fluttering(13, 0.5).swelling(0.2) * 0.6


@effect("enemy/nimbolo_die.mp3")
def nimbolo_falls():
    """The cloud bursts under a startled owl."""
    hoot = voice("uou", (450, 700, 520, 330), 0.42, wobble=(11, 0.04))
    cloud = noise((2600, 500, 160), 0.55, 2).fading()
    return thump(130, 0.12) * 0.7 + cloud * 0.8 + hoot.at(0.05) * 0.55


@effect("enemy/Egg_bloom.mp3", SOFT)
def burr_opens():
    """A husk splits and bristles."""
    return scatter(WOOD, 1500, 6, 0.11) * 0.8 + bubble(390, 0.1).at(0.09)


@effect("enemy/Spiny_die_fly.mp3")
def spiny_knocked_away():
    """A squeak and a shower of prickles."""
    squeak = voice("ei", (700, 1000, 640), 0.17, size=0.7)
    return knocked_away(740) + scatter(WOOD, 2100, 10, 0.26, seed=3) * 0.5 + squeak * 0.4


@effect("enemy/Cannon_atk.mp3")
def cannon_fires():
    """A bamboo tube coughs out a fizzing firework."""
    fizz = noise((1500, 4200), 0.42, 1).fluttering(47, 0.5).swelling(0.2)
    tube = strike(BAMBOO, 185, 0.24) + thump(95, 0.2).driven(2) * 0.7
    return tube + noise(800, 0.08, 2).fading() * 0.7 + fizz.at(0.04) * 0.25


@effect("enemy/bullet_fall.mp3")
def rocket_fizzles():
    """Paper crumples and the whistle runs out."""
    paper = noise(2600, 0.14).fluttering(55, 0.9).fading()
    whistle = tone((1250, 950, 400), 0.42, PURE).fluttering((26, 10), 0.7).swelling(0.1)
    return thump(170, 0.09) + paper * 0.8 + whistle.at(0.05) * 0.35


@effect("enemy/Bomb_die.mp3")
def fuse_lit():
    """A dry crunch and a spit of sparks: a pine cone is stomped, or an idol chipped."""
    sparks = noise(4200, 0.4, 0.9).fluttering((37, 53), 0.6).swelling(0.15)
    crunch = scatter(STONE, 620, 5, 0.09, seed=5)
    return thump(140, 0.12) * 0.8 + crunch + sparks.at(0.06) * 0.25


@effect("enemy/sfx_bomb_bullet_explosion.mp3", BOLD)
def bomb_bursts():
    """A round boom and a rain of pine scales."""
    blast = noise((1500, 330, 150, 90), 0.8, 2.2).fading() + thump(70, 0.5) * 0.7
    return (blast.driven(2.5) + scatter(WOOD, 1100, 13, 0.6).at(0.14) * 0.25).ringing(0.7)


@effect("enemy/Boulder_impact.mp3", BOLD)
def boulder_lands():
    """A stone head meets the ground."""
    weight = thump(62, 0.42) + noise((500, 110), 0.4, 2).fading() * 0.7
    pebbles = scatter(STONE, 760, 8, 0.38, seed=7).at(0.07)
    return (weight.driven(2.2) + strike(STONE, 190, 0.2) * 0.8 + pebbles * 0.25).ringing()


@effect("enemy/Flying_die.mp3")
def sailfin_falls():
    """A wet slap and a few bubbles."""
    slap = noise((3000, 1100), 0.17, 1.8).fading(0.001)
    bubbles = series(0.055, (bubble(hertz) for hertz in (480, 760, 590, 900, 680)))
    return thump(190, 0.07) * 0.7 + slap + bubbles.fading().at(0.05)
