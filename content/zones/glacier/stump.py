"""The hollow birch that the glacier's plants shelter in."""

from assetbuild.draw import brush, ellipse, fill, line, linear, solid, spot
from content.zones.glacier.ground import icicle
from content.zones.glacier.palette import SNOW, SNOW_OUTLINE

OUTLINE, SCAR = "#4c3458", "#5c4460"


def shaft(loop):
    rng, left, right = loop.rng, loop.wave(4, 1.2, 1), loop.wave(100, 1.2, 1)
    rounded = linear("#e0c4bc", "#fcece0", "#ecd4c8", "#ccacb4", "#9880a4", towards=(1, 0))
    scars = ""
    for (start, end, girth), y in zip(
        ((5, 42, 3.6), (60, 99, 4), (26, 62, 2), (74, 99, 2.4), (5, 24, 2)), loop.spread(5)
    ):
        scars += brush([(start, y, 0.8), ((start + end) / 2, y + 3, girth), (end, y + 1, 0.6)], SCAR, 0.9)
        scars += line(f"M{rng.uniform(14, 76)},{y + 11}q6,1.5 13,0", SCAR, 1.3, 0.5)
    edges = line(loop.trace(left), OUTLINE, 2.8) + line(loop.trace(right), OUTLINE, 2.8)
    return fill(loop.band(left, right), rounded) + loop.repeat(scars) + edges


def lip(rng):
    collar = "M-2,0C-2,-13 106,-13 106,0Q108,18 94,18Q86,27 72,21Q58,29 44,22Q28,28 18,19Q-4,21 -2,0Z"
    icicles = "".join(icicle(x, 16, rng.uniform(16, 30)) for x in (10, 31, 62, 84))
    hollow = spot(52, -2.5, 39, 4.6, linear("#241838", "#54406c")) + line(ellipse(52, -2.5, 39, 4.6), SNOW[0], 1.6)
    return icicles + solid(collar, SNOW[1], 5, width=2.2, outline=SNOW_OUTLINE) + hollow


def foot(_):
    drift = "M-14,0Q-4,-3 0,-15Q14,-20 26,-11Q44,-6 60,-11Q76,-9 88,-17Q104,-20 108,-8Q111,-2 118,0"
    return line(drift, SNOW_OUTLINE, 4) + fill(drift + "V4H-14Z", linear(SNOW[1], SNOW[2]))
