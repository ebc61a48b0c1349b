"""What the flower form makes of any outfit: a blossom crown, and petals in place of cloth."""

from dataclasses import replace

from assetbuild.draw import box, darken, fill, flower, leaf, lighten, line, linear, place, solid
from content.hero.forms import FUR
from content.hero.outfits import MOSS, band, clasp

PETAL_WHITE = "#fff6f4"


def in_bloom(outfit):
    return replace(
        outfit,
        hat=lambda from_behind: outfit.hat(from_behind) + _blossom_crown(outfit),
        cape=lambda: _petal_cape(outfit),
        drape=44,
        collar=lambda: _petal_collar(outfit),
        garment=lambda: _petal_tunic(outfit),
        sleeve=FUR if outfit.sleeve == FUR else PETAL_WHITE,
        trousers=FUR if outfit.trousers == FUR else PETAL_WHITE,
    )


def _petal_tunic(outfit):
    hem = "".join(leaf(x, -18, 30, 90 - x, outfit.petals, 1, 0.4) for x in (-21, 21, -8, 8))
    return band(-70, 20, PETAL_WHITE) + hem + band(-22, -16, MOSS)


def _petal_cape(outfit):
    def petal(angle, length, colour):
        shape = "M0,0C-22,22 -24,62 0,90C24,62 22,22 0,0Z"
        paling = fill(box(-30, 0, 60, 92), linear(("#fff", 0.9), ("#fff", 0.35), ("#fff", 0), ("#fff", 0)))
        drawing = solid(shape, colour, 4, paling + line("M0,24V70", "#fff", 2.4, 0.6), 2.2, darken(outfit.petals, 0.7))
        return place(drawing, 4, -4, length, angle)

    deep = darken(outfit.petals, 0.15)
    under = petal(78, 0.82, deep) + petal(10, 0.8, deep) + petal(45, 1.14, deep)
    return under + petal(62, 0.84, outfit.petals) + petal(29, 0.86, outfit.petals)


def _petal_collar(outfit):
    petals = "".join(
        leaf(7, 9, length, angle, lighten(outfit.petals, 0.35), 2, 0.46)
        for angle, length in ((178, 34), (2, 23), (142, 29), (48, 22), (98, 22))
    )
    return petals + clasp(outfit.shine)


def _blossom_crown(outfit):
    leaves = ((-42, -22, 160), (-30, -36, 215), (-4, -44, 250), (22, -43, -50), (38, -34, -5))
    pale = "#fffaf4"
    blossoms = (
        (-39, -27, 13, pale),
        (36, -39, 12, pale),
        (-21, -41, 15, outfit.petals),
        (21, -47, 14, outfit.petals),
        (0, -50, 17, pale),
    )
    wreath = "".join(leaf(x, y, 23, angle) for x, y, angle in leaves)
    return wreath + "".join(flower(x, y, radius, colour, width=1.4, angle=x * 3) for x, y, radius, colour in blossoms)
