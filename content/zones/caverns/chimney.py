"""The chimney of dripstone, lined with amethyst, that the caverns' plants live in."""

from assetbuild.draw import brush, darken, ellipse, fill, lighten, line, linear, mix, rock, solid, spot
from content.zones.caverns.crystals import prism
from content.zones.caverns.palette import AMETHYST, CYAN, SLATE_OUTLINE

STONE = "#8c88c8"
ROUNDED = (STONE, mix(STONE, "#fff", 0.4), STONE, darken(STONE, 0.2), darken(STONE, 0.45))


def shaft(loop):
    left, right = loop.wave(4, 2, 2), loop.wave(100, 2, 2)
    folds = ""
    for top, drops in ((14, (20, 32, 16, 28)), (66, (30, 16, 30, 18))):
        hem = f"M5,{top}" + "".join(f"c2,{drop} 21,{drop} 23.5,0" for drop in drops)
        folds += line(hem, darken(STONE, 0.6), 2.4, 0.7)
        folds += "".join(
            brush([(x, top - 14, 0.4), (x, top + drop * 0.3, 2.2), (x + 2, top + drop * 0.55, 1)], "#fff", 0.3)
            for x, drop in zip(range(13, 100, 23), drops)
        )
    edges = line(loop.trace(left), SLATE_OUTLINE, 2.8) + line(loop.trace(right), SLATE_OUTLINE, 2.8)
    return fill(loop.band(left, right), linear(*ROUNDED, towards=(1, 0))) + loop.repeat(folds) + edges


def lip(_):
    collar = "M0,0Q-2,22 7,22Q13,22 15,16Q19,30 28,28Q34,27 37,19Q46,25 54,19Q60,34 69,28"
    collar += "Q74,24 76,18Q84,22 89,16Q96,27 102,19Q105,12 104,0Z"
    lining = line(ellipse(52, -1.5, 41, 5.4), AMETHYST, 4) + line(
        ellipse(52, -1.5, 41, 5.4), "#f0e0ff", 2.4, dashes="1 6"
    )
    return (
        solid(collar, lighten(STONE, 0.25), 4, width=2.2, outline=SLATE_OUTLINE)
        + solid(ellipse(52, 0, 52, 9), "#e0e4fc", 2, width=2.2, outline=SLATE_OUTLINE)
        + lining
        + spot(52, -2.5, 38, 4.2, linear("#100c2c", "#3c2870"))
    )


def foot(rng):
    rubble = ("-9,3 -5,-14 10,-20 24,-11 26,3", "78,3 82,-13 98,-18 110,-9 112,3", "22,3 28,-8 42,-9 48,3")
    rocks = "".join(rock(rng, corners, STONE, 3, radius=3, width=1.8, outline=SLATE_OUTLINE) for corners in rubble)
    return prism(72, 0, 20, 8, CYAN) + prism(64, 0, 13, -24, CYAN) + rocks
