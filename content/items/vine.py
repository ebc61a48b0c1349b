"""The climbing vine: two twined stems, a tile at a time, under a curled shoot."""

from assetbuild.draw import Picture, darken, flower, leaf, lighten, limb, line, solid
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m

TILE = 52
TILES = 24  # times TILE, the vine's "maxHeight" in objects.json
GREEN = "#5cb83a"


def _strand(path, colour):
    return line(path, darken(colour, 0.75), 11) + line(path, colour, 7.5) + line(path, lighten(colour, 0.5), 2, 0.7)


def _twist():
    """One tile of stem above (0, 0), cut from an endless braid so that tiles join without a seam."""
    half = TILE / 2
    crossings = [half * step for step in range(-3, 2)]
    under = "".join(f"M-6,{y}C-6,{y + 11} 6,{y + 15} 6,{y + half}" for y in crossings)
    over = "".join(f"M6,{y}C6,{y + 11} -6,{y + 15} -6,{y + half}" for y in crossings)
    return Picture(_strand(under, darken(GREEN, 0.2)) + _strand(over, GREEN), -14, -TILE - 2, 28, TILE + 4)


def _shoot():
    curl = solid(limb("0,6,10 -2,-8,6.5 3,-21,4.5 13,-23,3.4 15,-14,2.6 9,-12,1.8"), GREEN, 2, width=1.7)
    return leaf(-3, -2, 24, -140, GREEN) + curl


def rigs():
    rig = Rig("vine", "objects")
    growth, sway = [], []
    for tile in range(TILES):
        stem, foot = f"stem{tile}", -tile * TILE
        start, end = tile / TILES, (tile + 1) / TILES
        rig.part(stem, Placed(_twist(), (0, foot)), (0, foot), shown=None)
        growth.append((m.show(stem, True) + m.scale(stem, [(1, 0), (1, 1)], m.LINEAR)).during(start, end))
    for index in range(2 * TILES):
        name, left = f"leaf{index}", index % 2 == 1
        at = (-7 if left else 7, -8 - index * TILE / 2)
        drawing = leaf(0, 0, 25, -22, "#74c840", plump=0.42) + (flower(2, 0, 7.5, "#ffa8cc") if index % 5 == 3 else "")
        rig.part(name, Placed(drawing, at, mirrored=left), at, shown=None)
        unfold = m.show(name, True) + m.scale(name, [0, 1], m.EASE_OUT)
        growth.append(unfold.during((index + 0.3) / (2 * TILES), (index + 1) / (2 * TILES)))
        sway.append(m.swing(name, 9, lag=index * 0.17 % 1))
    rig.part("shoot", _shoot(), (0, 0))
    rig.overlay("grow", 2.4, growth, m.move_y("shoot", [0, -TILES * TILE], m.LINEAR))
    rig.overlay("idle", 2.6, sway, m.swing("shoot", 7))
    return [rig]
