"""The sky isles: gilded marble terraces on banded agate, all straight edges, so that none passes for a cloud."""

from assetbuild.draw import box, darken, ellipse, fill, glow, inset, line, linear, mix, place, polygon, polyline
from assetbuild.draw import puff, ring, rock, solid, spark, spot, star_points
from content.zones.clouds.palette import AGATE, CLOISTER, ENAMEL, GOLD, MARBLE, OUTLINE, STORM
from content.zones.masonry import cobbles

SLAB = 78
SCROLL = 26


def agate(loop):
    """Boulders, each with its own bands, set in seams of gold."""
    rng, (dark, middle, light) = loop.rng, AGATE
    boulders = ""
    for corners in cobbles(loop, 24, 62, 3):
        x, y = (sum(values) / len(corners) for values in zip(*corners))
        shape, tone = polygon(corners, 9), mix(middle, rng.choice((dark, light, "#a068b8")), rng.uniform(0.1, 0.6))
        heart = polygon([(u - x, v - y) for u, v in corners], 30)
        bands = "".join(
            place(fill(heart, light, 0.13), x - 2, y - 2, size) for size in (0.74, 0.5, 0.26)[: rng.randint(0, 3)]
        )
        boulders += solid(shape, darken(tone, 0.12), 5, bands, 0, rim=0.16)
        boulders += line(polyline(corners[:2]), GOLD[1], 1.6, 0.5) if rng.random() < 0.4 else ""
    flecks = "".join(spark(x, y, rng.uniform(2, 5), GOLD[2], 0.5) for x, y in loop.scatter(12, 70))
    return fill(loop.everywhere(), darken(dark, 0.15)) + loop.repeat(boulders) + loop.repeat(flecks)


def _gilt(loop, top, bottom):
    return fill(loop.band(top, bottom), linear(*GOLD[::-1]), outline=OUTLINE, width=1.6)


def terrace(loop):
    """Marble slabs over a frieze of winds, with a stepped course below."""
    rng, (shade, middle, light) = loop.rng, MARBLE
    wind = line("M0,44C9,44 8,29 17,29C25,29 25,39 19,39C16,39 15,35 18,34M0,44H26", GOLD[1], 2)
    corbel = solid(
        polygon("-11,52 11,52 11,60 6,60 6,67 -6,67 -6,60 -11,60", 1.5), shade, 2, width=1.3, outline=OUTLINE
    )
    slabs = ""
    for x in range(0, loop.width, SLAB):
        slabs += line(f"M{x + 30},1V17", "#a87898", 1.6) + line(f"M{x + rng.uniform(40, 84)},4l6,5l9,1l4,5", shade, 1.2)
    drawing = fill(loop.band(50, 84), linear((OUTLINE, 0.55), (OUTLINE, 0))) + fill(loop.band(2, 52), ENAMEL)
    drawing += loop.repeat("".join(place(wind, x) for x in range(0, loop.width, SCROLL)))
    drawing += loop.repeat("".join(place(corbel, x + SCROLL) for x in range(0, loop.width, 2 * SCROLL)))
    drawing += _gilt(loop, 49, 55) + fill(loop.band(20, 28), OUTLINE, 0.4) + _gilt(loop, 17, 24)
    drawing += fill(loop.band(-2, 17), linear(light, middle, mix(middle, shade, 0.6)), outline=OUTLINE, width=2.4)
    return drawing + loop.repeat(slabs)


def _dressed(x, y, width, height, marks=""):
    return solid(box(x, y, width, height, 2.5), MARBLE[1], 3, marks, 2, OUTLINE)


def _jewel(x, y, radius):
    shape = polygon(star_points(x, y, radius, radius * 0.71, 4))
    return solid(shape, "#58c8d8", 2, width=1.6, outline=GOLD[0])


def capital(_):
    return _dressed(-4, 18, 26, 37, _jewel(9, 37, 8)) + _dressed(-6, -1, 32, 19)


def pilaster(loop):
    shade, middle, light = MARBLE
    drawing = fill(loop.band(14, 26), linear((OUTLINE, 0.5), (OUTLINE, 0), towards=(1, 0)))
    drawing += fill(loop.band(-2, 17), linear(light, middle, shade, towards=(1, 0)), outline=OUTLINE, width=2.4)
    drawing += line(loop.trace(4.5), shade, 2) + line(loop.trace(10.5), "#c894ac", 2)
    rings = "".join(solid(box(-4, y, 23, 7, 2), GOLD[1], 2, width=1.4, outline=OUTLINE) for y in (22, 126))
    return drawing + loop.repeat(rings)


def underside(loop):
    """The raw rock, where the isle broke away from the world."""
    rng, shards = loop.rng, ""
    for x in sorted(loop.spread(9, 0.2), key=lambda _: rng.random()):
        half, tip = rng.uniform(14, 18), rng.uniform(8, 17)
        corners = [(x - half, -8), (x - 4, -15), (x + half, -9), (x + half - 4, 3), (x + 2, tip), (x - half + 4, 3)]
        shards += rock(rng, corners, mix(AGATE[1], AGATE[2], rng.random()), 3, radius=3, width=1.6, outline=OUTLINE)
    return fill(loop.band(-8, 2), OUTLINE) + loop.repeat(shards)


def heel(_):
    pendant = solid("M-1,1A10,10 0 0 0 19,1Z", GOLD[1], 2, width=1.6, outline=OUTLINE)
    return pendant + _dressed(-5, -11, 28, 13)


def nook(_):
    return _dressed(-4, -6, 30, 61, _jewel(11, 37, 8) + line("M-4,17H26", "#a87898", 1.6))


def wind_block(_):
    """Gilded marble, inlaid with a gust of wind."""
    gust = line("M15,26H31a4.5,4.5 0 1 0 -4,-6M17,31H33a3.4,3.4 0 1 1 -3,5M15,21h6", GOLD[2], 2.2)
    inlay = inset(ellipse(26, 26, 18), ENAMEL, 3, OUTLINE, GOLD[1], 3)
    return solid(box(2, 2, 48, 48, 3), MARBLE[1], 4, inlay + gust, 2, OUTLINE)


def cloister(loop):
    """A blind arcade, painted with stars."""
    arch = inset("M-36,176V66A36,36 0 0 1 36,66V176Z", "#382c68", 5, "#201450", "#544890", 4)
    arch += spark(0, 70, 9, "#6c60a8") + spark(-13, 104, 5, "#5c509c") + spark(12, 132, 6, "#5c509c")
    arcade = "".join(place(arch, x + 52) for x in range(0, loop.width, 104))
    return fill(loop.everywhere(), CLOISTER) + line(loop.trace(196), "#544890", 7) + loop.repeat(arcade)


def cloister_rim(loop):
    beads = "".join(spot(x, 3, 2, 2, "#8c78b8") for x in range(0, loop.width, 13))
    return fill(loop.band(-3, 9), "#605098", outline="#30246c", width=2) + loop.repeat(beads)


def _billow(rng, x, y, tone):
    shape = puff(ring(rng, x, y, rng.uniform(30, 40), 13, 8))
    return place(fill(shape, tone), 0, -3) + fill(shape, mix(tone, STORM[0], 0.6))


def storm(loop):
    billows = "".join(_billow(loop.rng, x, y, STORM[1]) for x, y in loop.scatter(6, 48))
    return fill(loop.everywhere(), STORM[0]) + loop.repeat(billows)


def storm_top(loop):
    deep, middle, light = STORM
    crest = loop.teeth(19, -12, 6)
    drawing = fill(loop.band(crest, 60, 1), light) + line(loop.trace(crest, 1), "#c0b4ec", 2.4)
    drawing += fill(loop.band(loop.teeth(34, -11, 7), 60, 1), middle) + fill(
        loop.band(loop.teeth(50, -9, 5), 60, 1), deep
    )
    bolt = glow(0, 0, 20, "#c8f4ff", 0.5) + fill(polygon("1,-15 -7,2 -1,2 -4,16 8,-4 1,-4 6,-15"), "#e8fcff")
    return drawing + loop.repeat(place(bolt, 48, 30, 1, 10) + place(bolt, 158, 33, 0.7, -14))
