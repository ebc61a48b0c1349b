"""What lies in the meadow's loam, to break up the fill."""

from assetbuild.draw import blob, curve, ellipse, fill, inset, leaf, limb, line, place, polar, solid, spot
from content.zones.meadow.ground import pebble
from content.zones.meadow.palette import BURROW, SOIL_DARK, SOIL_OUTLINE


def boulder(rng):
    return pebble(rng, -3, -3, 19) + pebble(rng, 14, 10, 7)


def gravel(rng):
    return pebble(rng, -8, -9, 12) + pebble(rng, 11, 1, 9) + pebble(rng, -6, 12, 6)


def fossil(_):
    whorl = curve([polar(1 + turn / 55, turn) for turn in range(0, 800, 40)])
    ribs = "".join(line(curve([polar(9, turn), polar(16, turn + 8)]), "#7a5238", 1, 0.6) for turn in range(0, 360, 24))
    shell = solid(ellipse(0, 0, 16), "#c8a880", 3, ribs + line(whorl, "#6a4430", 1.5), 1.2, "#54301e")
    return spot(2, 3, 17, 17, SOIL_DARK, 0.25) + shell


def worm(_):
    body = solid(limb("-16,6,2.6 -8,-2,3 1,5,3 9,0,3.2 14,-8,3.4"), "#d8907c", 1.5, width=1, outline=SOIL_OUTLINE)
    return line(curve("-19,12 -8,-2 1,5 14,-8"), SOIL_DARK, 10, 0.2) + body + spot(15, -9, 0.9, 0.9, SOIL_OUTLINE)


def dormouse(_):
    """Asleep on a leaf in its den."""
    fur, edge = "#cc9c68", "#5e3820"
    den = inset(blob("-23,6 -17,-14 2,-20 20,-12 23,8 12,18 -12,18"), BURROW, 4, "#24120e", "#74452e", 2)
    mouse = solid(ellipse(3, 3, 12, 10), fur, 3, width=1, outline=edge)
    mouse += solid(ellipse(-7, -4, 4), fur, 0, spot(-7, -4, 2, 2, "#e8a898"), 1, edge)
    mouse += solid(blob("-17,7 -9,-2 -1,2 -3,10 -11,11"), fur, 1.5, width=1, outline=edge)
    mouse += line("M-11,4q2,2 4,0", edge, 1) + fill(ellipse(-17, 7, 1.3), "#c86868")
    tail = solid(limb("13,7,2 8,13,2.6 -4,13,2"), "#b88454", 0, width=0.8, outline=edge)
    return den + leaf(-19, 13, 38, 0, "#6a9438", 0, 0.16) + place(mouse + tail, 1, -1)
