"""The iron flue that the volcano's plants live in."""

from assetbuild.draw import box, darken, ellipse, fill, glow, lighten, line, linear, polygon, solid, spot
from content.zones.volcano.ground import cinder, rivet
from content.zones.volcano.palette import ASH, EMBER, IRON, SOOT

COPPER = "#a8705c"


def _rounded(colour):
    return linear(colour, lighten(colour, 0.4), colour, darken(colour, 0.15), darken(colour, 0.45), towards=(1, 0))


def shaft(loop):
    hoop = fill(box(2, 90, 100, 12, 3), _rounded(COPPER), outline=SOOT) + "".join(
        rivet(x, 96) for x in range(14, 99, 19)
    )
    grate = glow(52, 44, 30, EMBER[1], 0.3) + "".join(
        fill(box(x, 33, 7, 24, 3.5), linear(SOOT, EMBER[0], EMBER[2]), outline=SOOT) for x in (35, 48, 61)
    )
    seam = line("M84,0V104", SOOT, 1.4, 0.5) + "".join(rivet(89, y) for y in (16, 44, 72))
    edges = line(loop.trace(5), SOOT, 2.8) + line(loop.trace(99), SOOT, 2.8)
    return fill(loop.band(5, 99), _rounded(IRON)) + edges + loop.repeat(seam + grate + hoop)


def lip(_):
    collar = fill("M1,0V17Q52,31 103,17V0Z", _rounded(COPPER), outline=SOOT, width=2.6)
    collar += "".join(rivet(x, y) for x, y in ((11, 13), (30, 16), (52, 17), (74, 16), (93, 13)))
    mouth = solid(ellipse(52, 0, 51, 9), ASH[1], 2, width=2.2, outline=SOOT)
    return collar + mouth + spot(52, -2.5, 38, 4.5, linear(SOOT, EMBER[0]))


def foot(rng):
    flange = fill(polygon("4,-16 100,-16 108,0 -4,0", 3), _rounded(IRON), outline=SOOT, width=2.6)
    return flange + "".join(rivet(x, -8) for x in range(14, 99, 19)) + cinder(rng, 106, -4, 8, ASH[0])
