"""The scaly cycad trunk that the jungle's plants live in."""

from assetbuild.draw import clip, darken, ellipse, fill, lighten, line, linear, mix, place, solid, spot
from content.zones.common import frond
from content.zones.jungle.ground import heart_leaf
from content.zones.jungle.palette import LEAVES, MOSS, ROOT_OUTLINE

BARK, PITH = "#b08c4c", "#f0e0a0"
SCALE = "M-13,-8V6Q-10,18 0,25Q10,18 13,6V-8Z"


def _scale(x, y, colour, width=1.2):
    return place(solid(SCALE, colour, 3, width=width, outline=darken(BARK, 0.7)), x, y)


def shaft(loop):
    rng, body, rows = loop.rng, loop.band(4, 100), []
    for row in range(6):
        tones = {x: mix(BARK, MOSS[0], rng.choice((0, 0, 0.1, 0.35))) for x in range(4 + row % 2 * 12, 110, 24)}
        rows.append("".join(_scale(x, 0, tone) for x, tone in tones.items()))
    # From the bottom up, so that each row laps the one below.
    scales = "".join(place(rows[row % 6], 0, row * loop.height / 6) for row in range(11, -7, -1))
    shade = "#201c38"
    rounded = linear((shade, 0.2), ("#fff8c0", 0.2), (shade, 0), (shade, 0.2), (shade, 0.55), towards=(1, 0))
    edges = line(loop.trace(4), ROOT_OUTLINE, 2.8) + line(loop.trace(100), ROOT_OUTLINE, 2.8)
    return fill(body, darken(BARK, 0.4)) + clip(body, scales) + fill(body, rounded) + edges


def lip(_):
    collar = "".join(heart_leaf(x, 3, 27, 90 + (52 - x) * 0.4, LEAVES[2]) for x in (9, 95, 30, 74, 52))
    rim = solid(ellipse(52, 0, 52, 9), PITH, 2, line(ellipse(52, 0, 45, 7), darken(PITH, 0.3), 1), 2.2, ROOT_OUTLINE)
    return collar + rim + spot(52, -2.5, 38, 4.5, linear("#141420", "#403828"))


def foot(_):
    ferns = frond(10, 0, 38, -135, LEAVES[1], leaflets=7) + frond(94, 0, 38, -45, LEAVES[1], leaflets=7)
    cushion = "M-6,2Q-6,-14 10,-12Q20,-20 32,-10Q46,-14 54,-6Q68,-14 80,-9Q92,-20 102,-11Q112,-8 110,2Z"
    return ferns + solid(cushion, lighten(MOSS[0], 0.1), 3, width=1.6, outline=darken(MOSS[0], 0.7))
