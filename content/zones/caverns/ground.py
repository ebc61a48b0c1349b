"""The caverns' rock: shining calcite over faceted slate, basalt columns, dripstone and a glowing lake."""

from math import pi, sin

from assetbuild.draw import box, brush, clip, crescent, darken, fill, line, linear, mix, polygon, rock, solid, spark
from content.zones.caverns.crystals import prism
from content.zones.caverns.palette import CALCITE, CALCITE_OUTLINE, CYAN, HOLLOW, LAKE, SLATE, SLATE_DARK, SLATE_LIGHT
from content.zones.caverns.palette import SLATE_OUTLINE
from content.zones.common import grit, motes, ripples
from content.zones.masonry import cobbles

EDGE_ROCK = mix(SLATE, SLATE_LIGHT, 0.4)


def _facet(share):
    """A tooth cut straight, with its point off centre."""
    return min(share / 0.3, (1 - share) / 0.7)


def _drip(share):
    return sin(pi * share) ** 4


def _slab(rng, corners):
    shape = polygon(corners, 4)
    middle = tuple(sum(values) / len(corners) + rng.uniform(-9, 9) for values in zip(*corners))
    facets = ""
    for last, corner in zip(corners, corners[1:] + corners[:1]):
        lit = last[0] + last[1] + corner[0] + corner[1] < 2 * sum(middle)
        facets += fill(polygon([last, corner, middle]), SLATE_LIGHT if lit else SLATE_DARK, rng.uniform(0.02, 0.14))
    edges = crescent(shape, 1.5, 2, SLATE_LIGHT, 0.22) + crescent(shape, -2, -3, SLATE_DARK, 0.25)
    return fill(shape, mix(SLATE, rng.choice(("#34508c", "#504090")), rng.uniform(0, 0.5))) + clip(
        shape, facets + edges
    )


def slate(loop):
    rng = loop.rng
    slabs = "".join(_slab(rng, corners) for corners in cobbles(loop, 34, 46, 1.8))
    mica = "".join(spark(x, y, rng.uniform(2, 4.5), CYAN, 0.6) for x, y in loop.scatter(12, 80))
    return fill(loop.everywhere(), mix(SLATE, SLATE_DARK, 0.6)) + loop.repeat(slabs) + loop.repeat(mica)


def _crust(loop):
    dark, middle, light = CALCITE
    hem = loop.teeth(17, 11, 9, _facet)
    drawing = fill(loop.band(4, lambda x: hem(x - 3) + 8, 1), SLATE_DARK, 0.45)
    drawing += fill(loop.band(-1, hem, 1), dark, outline=CALCITE_OUTLINE, width=4.4) + fill(loop.band(-1, hem, 1), dark)
    drawing += fill(loop.band(-1, loop.teeth(9, 9, 11, _facet), 1), middle)
    cleavage = "".join(line(f"M{x},3l-5,12", "#fff", 1.4, 0.45) for x in loop.spread(10, 0.5))
    return drawing + loop.repeat(cleavage) + fill(loop.band(-1, loop.teeth(3, 4, 8, _facet), 1), light)


def calcite(loop):
    rng, rocks = loop.rng, ""
    joints = loop.spread(6)
    for left, right in zip(joints, joints[1:] + [joints[0] + loop.width]):
        depth, point = rng.uniform(56, 64), rng.uniform(0.3, 0.7)
        corners = [
            (left + 1, 8),
            (right - 1, 8),
            (right - 1, depth),
            (left + (right - left) * point, depth + rng.uniform(8, 22)),
            (left + 1, depth),
        ]
        rocks += rock(
            rng, corners, mix(SLATE, SLATE_LIGHT, rng.uniform(0.14, 0.28)), 4, radius=4, width=1.3, outline=SLATE_DARK
        )
    buds = "".join(prism(x, 0, rng.uniform(7, 11), rng.uniform(-25, 25), CYAN, 0.8) for x in loop.spread(3, 0.45))
    return fill(loop.band(2, 56), SLATE_DARK) + loop.repeat(rocks + buds) + _crust(loop)


def brow(_):
    """The crust ends in a cut corner."""
    dark, middle, light = CALCITE
    edge = "M30,-1H0L-7,6V24L1,37L12,25L22,27"
    tones = fill("M38,-1H0L-7,6V17L0,24L11,14L22,17L38,8Z", middle) + fill("M44,-1H0L-7,6L2,10L14,5L44,3Z", light)
    return (
        line(edge, CALCITE_OUTLINE, 4.4) + fill(edge + "L30,14Z", dark) + tones + line("M2,10L0,24", "#fff", 1.2, 0.6)
    )


def _column(rng, left, right, top, bottom, colour):
    """A length of basalt with slanting joints."""
    corners = [
        (left, top + 6),
        (left + 7, top),
        (right, top + 3),
        (right, bottom - 3),
        (right - 8, bottom + 2),
        (left, bottom - 2),
    ]
    return rock(rng, corners, colour, 4, radius=2, width=1.8, outline=SLATE_OUTLINE)


def cliff(loop):
    rng, drawing = loop.rng, fill(loop.band(-1, 14), SLATE_OUTLINE)
    for left, right, count, colour in ((8, 24, 3, mix(SLATE, SLATE_LIGHT, 0.15)), (-6, 12, 4, EDGE_ROCK)):
        joints = loop.spread(count)
        lengths = zip(joints, joints[1:] + [joints[0] + loop.height])
        drawing += loop.repeat(
            "".join(_column(rng, left + rng.uniform(-2, 2), right, *ends, colour) for ends in lengths)
        )
    return drawing


def underside(loop):
    hem = loop.teeth(1, 11, 8, _drip)
    shape = loop.band(loop.teeth(-12, -7, 5, _facet), hem, 1)
    sheen = line(loop.trace(lambda x: hem(x - 1) - 4, 1), SLATE_LIGHT, 2, 0.8)
    return fill(shape, EDGE_ROCK, outline=SLATE_DARK, width=2) + sheen + line(loop.trace(hem, 1), SLATE_OUTLINE, 2.8)


def heel(rng):
    return rock(rng, "-7,-16 8,-24 25,-15 24,1 8,11 -7,1", EDGE_ROCK, 4, radius=3, width=2, outline=SLATE_OUTLINE)


def nook(rng):
    boulder = rock(rng, "-5,-2 8,-11 24,-3 27,18 12,29 -4,20", EDGE_ROCK, 4, radius=3, width=2, outline=SLATE_OUTLINE)
    return boulder + prism(9, 12, 19, 10, CYAN) + prism(5, 13, 13, -38, CYAN)


def quartz(rng):
    """A block of cloudy quartz, cut like a gem."""
    table = fill(box(12, 12, 28, 28), linear("#78d8dc", "#3890b8", towards=(1, 1)))
    bevels = fill(polygon("2,2 50,2 40,12 12,12"), "#e0ffff", 0.75) + fill(
        polygon("2,2 12,12 12,40 2,50"), "#c0f8f8", 0.45
    )
    bevels += fill(polygon("50,2 50,50 40,40 40,12"), "#204890", 0.35) + fill(
        polygon("2,50 12,40 40,40 50,50"), "#203080", 0.5
    )
    start = rng.uniform(20, 32)
    gleam = clip(
        box(12, 12, 28, 28),
        line(f"M{start},8l-20,24", "#fff", 5, 0.45) + line(f"M{start + 10},8l-26,32", "#fff", 1.6, 0.45),
    )
    return solid(box(2, 2, 48, 48, 4), "#3898c0", 0, table + bevels + gleam, 2, CALCITE_OUTLINE)


def flowstone(loop):
    """Curtains of stone, one hanging over the next."""
    rng, drawing = loop.rng, fill(loop.everywhere(), HOLLOW)
    for level in (8, 78, 146):
        hem = loop.teeth(loop.wave(level, 6, 2), 22, 9)
        drawing += fill(loop.band(lambda x: hem(x) - 2, lambda x: hem(x - 2) + 9, 2), darken(HOLLOW, 0.4), 0.6)
        drawing += line(loop.trace(lambda x: hem(x) - 3, 2), SLATE, 3, 0.3)
    runs = "".join(brush([(x, y, 0.4), (x, y + 24, 2.6), (x, y + 36, 1)], SLATE, 0.18) for x, y in loop.scatter(26, 30))
    return drawing + loop.repeat(runs + grit(rng, loop.scatter(20), (CYAN, SLATE_LIGHT), 0.12))


def flowstone_rim(loop):
    hem = loop.teeth(0, -9, 6, _facet)
    return fill(loop.band(hem, loop.teeth(6, 7, 7, _facet), 1), "#2c2c68") + line(loop.trace(hem, 1), SLATE_OUTLINE, 2)


def lake(loop):
    rng = loop.rng
    bands = "".join(fill(loop.band(loop.wave(y, 4, 2), loop.wave(y + 14, 4, 3)), LAKE[1], 0.2) for y in (20, 72))
    return fill(loop.everywhere(), LAKE[0]) + bands + loop.repeat(motes(rng, loop.scatter(7, 40), LAKE[2], 1.5))


def lake_top(loop):
    rng, (deep, middle, light) = loop.rng, LAKE
    crest = loop.wave(13, 1.6, 4)
    shine = fill(loop.band(-40, 14), linear((CYAN, 0), (CYAN, 0.1), (CYAN, 0.4)))
    water = fill(loop.band(crest, 60), linear(light, middle, mix(middle, deep, 0.6), deep, between=((0, 8), (0, 51))))
    lights = ripples(rng, [(x, rng.uniform(24, 38)) for x in loop.spread(5)], 0.6) + motes(
        rng, [(x, rng.uniform(-24, 0)) for x in loop.spread(3)], light, 1.4
    )
    return shine + water + line(loop.trace(crest), "#f0ffff", 3) + loop.repeat(lights)
