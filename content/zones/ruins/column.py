"""The hollow fluted column that the ruins' plants live in."""

from assetbuild.draw import box, curve, darken, ellipse, fill, lighten, line, linear, mirrored, polar, solid, spot
from content.zones.ruins.ground import sprig
from content.zones.ruins.palette import MARBLE, MORTAR, STONE_OUTLINE, VERDIGRIS, VERDIGRIS_OUTLINE

FLUTES = ((10, 4), (19, 8), (32, 10), (47, 11), (63, 10), (78, 8), (90, 4))  # x and width; narrower as they turn away


def _rounded(colour):
    return linear(colour, lighten(colour, 0.5), colour, darken(colour, 0.12), darken(colour, 0.36), towards=(1, 0))


def shaft(loop):
    hollow = linear((MORTAR, 0.5), (MORTAR, 0.08), towards=(1, 0))
    flutes = "".join(fill(loop.band(x, x + width), hollow) for x, width in FLUTES)
    joint = line("M5,74Q52,82 99,74M60,78l-5,10l6,7l-2,8", STONE_OUTLINE, 1.6, 0.7)
    edges = line(loop.trace(5), STONE_OUTLINE, 2.8) + line(loop.trace(99), STONE_OUTLINE, 2.8)
    return fill(loop.band(5, 99), _rounded(MARBLE[1])) + flutes + loop.repeat(joint) + edges


def lip(_):
    collar = fill("M2,0V20Q52,32 102,20V0Z", _rounded(VERDIGRIS[1]), outline=VERDIGRIS_OUTLINE, width=2.4)
    collar += "".join(spot(x, 18 - abs(x - 52) / 14, 3.4, 4.6, VERDIGRIS[2]) for x in range(30, 75, 11))
    whorl = line(curve([polar(turn / 80, turn, 8, 16) for turn in range(0, 720, 40)]), MORTAR, 1.5)
    volutes = mirrored(solid(ellipse(8, 16, 11), MARBLE[1], 2, whorl, 1.8, STONE_OUTLINE), 52)
    mouth = solid(ellipse(52, 0, 51, 9), MARBLE[1], 2, width=2.2, outline=STONE_OUTLINE)
    return collar + volutes + mouth + spot(52, -2.5, 38, 4.5, linear("#2c2028", MORTAR))


def foot(_):
    mouldings = (box(1, -22, 102, 12, 6), box(-4, -11, 112, 11, 2))
    return "".join(fill(shape, _rounded(MARBLE[1]), outline=STONE_OUTLINE, width=2.4) for shape in mouldings) + sprig(
        100, 0
    )
