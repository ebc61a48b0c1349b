"""The hollow birch that the night wood's plants live in."""

from assetbuild.draw import brush, darken, ellipse, fill, lighten, line, linear, puff, solid, spot
from content.zones.night_wood.palette import BIRCH, MIDNIGHT, MOSS, MOSS_OUTLINE, ROOTS
from content.zones.night_wood.props import bracket

BARK = linear(BIRCH, lighten(BIRCH, 0.6), BIRCH, darken(BIRCH, 0.2), darken(BIRCH, 0.5), towards=(1, 0))


def shaft(loop):
    rng, left, right = loop.rng, loop.wave(5, 1.5, 1), loop.wave(99, 1.5, 1)
    scars = ""
    for y, (start, end) in zip(loop.spread(7), ((6, 38), (62, 98), (30, 52), (6, 24), (74, 98), (40, 70), (14, 30))):
        scars += brush(
            [(start, y, 0.6), ((start + end) / 2, y + 3, rng.uniform(1.4, 3.4)), (end, y + 1, 0.5)], ROOTS[0]
        )
    edges = line(loop.trace(left), MIDNIGHT, 2.8) + line(loop.trace(right), MIDNIGHT, 2.8)
    return fill(loop.band(left, right), BARK) + loop.repeat(scars) + edges


def lip(_):
    peel = "M1,0L2,17L14,13L22,24L36,17L50,26L62,18L78,24L88,15L102,18L103,0Z"
    mouth = solid(ellipse(52, 0, 51, 9), "#d8d0c8", 2, line(ellipse(52, 0, 44, 6.6), ROOTS[2], 1), 2.2, MIDNIGHT)
    hole = spot(52, -2.5, 37, 4.5, linear(MIDNIGHT, ROOTS[0]))
    return fill(peel, BARK, outline=MIDNIGHT, width=2.2) + mouth + hole + bracket(96, 38, 1) + bracket(86, 46, 0.7)


def foot(_):
    cushions = ("-8,1 -4,-12 10,-19 24,-12 36,-8 42,1", "62,1 70,-9 84,-12 98,-20 109,-11 112,1")
    return "".join(
        solid(puff(outline, 0.62).rsplit("A", 1)[0] + "Z", MOSS[1], 4, width=1.6, outline=MOSS_OUTLINE)
        for outline in cushions
    )
