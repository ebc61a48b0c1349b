"""Small things that move over the maps, and their motions. A motion is a function of a part's name, over one loop."""

from assetbuild.draw import brush, ellipse, fill, glow, lighten, linear, mirrored, puff, ring, solid, spot
from assetbuild.rig import motion as m

LOOP_SECONDS = 8


def flame(colour):
    shape = "M0,2C-16,2 -15,-14 -7,-22Q-6,-16 -3,-15Q-4,-28 3,-36C4,-24 13,-20 13,-9Q12,2 0,2Z"
    return fill(shape, linear(colour, lighten(colour, 0.4))) + fill("M0,1C-9,0 -7,-9 0,-18C6,-10 9,0 0,1Z", "#fffbe0")


def mote(colour, radius=3):
    return glow(0, 0, radius * 4, colour, 0.6) + spot(0, 0, radius, radius, lighten(colour, 0.7))


def smoke(rng, colour, radius=12):
    return solid(puff(ring(rng, 0, 0, radius, radius * 0.75, 7)), colour, radius * 0.3, width=0)


def butterfly(colour):
    wing = solid("M0,0C-4,-14 -16,-12 -12,-2Q-10,1 -7,1C-13,6 -4,12 0,2Z", colour, 0, width=1)
    return mirrored(wing) + spot(0, 0, 1.4, 5, "#4a2818")


def bird(colour):
    return mirrored(brush("0,0,2 -8,-6,2 -19,-3,0.4", colour))


def bat(colour="#3a2858"):
    wing = solid("M0,-2Q-10,-14 -24,-6Q-18,-4 -17,2Q-12,-2 -9,4Q-5,1 0,5Z", colour, 0, width=1.2)
    ear = fill("M-5,-3L-5,-11L0,-5Z", colour)
    return mirrored(wing + ear) + fill(ellipse(0, 0, 5.5, 6), colour) + mirrored(spot(-2.2, -1, 1.3, 1.5, "#ffe060"))


def flicker(lag):
    return lambda part: m.squash(part, 0.12, lag, 13) + m.swing(part, 6, lag, 9)


def pulse(lag, cycles=3):
    return lambda part: m.alpha(part, [0.15, 1, 0.15]).repeated(cycles).lagged(lag)


def twinkle(lag):
    return lambda part: m.scale(part, {0: 0, 0.15: 1, 0.3: 0, 1: 0}, m.EASE).repeated(3).lagged(lag)


def travel(way, lag, cycles, growth=1):
    """Appears, goes along the vector `way`, and fades."""

    def motion(part):
        passage = m.translate(part, [(0, 0), way], m.LINEAR) + m.scale(part, [1, growth], m.LINEAR)
        return (passage + m.alpha(part, {0: 0, 0.2: 1, 0.65: 1, 1: 0}, m.LINEAR)).repeated(cycles).lagged(lag)

    return motion


def wander(lag, reach=40):
    return lambda part: m.sway(part, reach, lag) + m.bob(part, reach * 0.3, lag * 2, 3)


def flutter(lag, wings):
    """Wanders, and beats its wings by scaling to the pair `wings`."""
    return lambda part: wander(lag, 56)(part) + m.scale(part, [1, wings, 1]).repeated(20)
