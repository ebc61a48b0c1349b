"""The meadow's earth: turf on warm loam, cliffs of river stones, burrows and a brook."""

from assetbuild.draw import blob, box, brush, darken, fill, flower, grass_tuft, leaf, limb, line, linear, mix, place
from assetbuild.draw import curve, polygon, ring, solid, spark, spot, stone
from content.zones.common import grit, ripples
from content.zones.meadow.palette import BURROW, GRASS, GRASS_OUTLINE, LOAM, PEBBLES, ROOT, SOIL_DARK, SOIL_LIGHT
from content.zones.meadow.palette import SOIL_OUTLINE, STEM, SUBSOIL, TOPSOIL, WATER


def pebble(rng, x, y, radius, shade=0.3):
    """A stone bedded in the soil; `shade` sinks its colour into the loam."""
    colour = mix(rng.choice(PEBBLES), "#74493a", shade)
    bed = spot(x + 2, y + 3, radius * 1.08, radius * 0.74, SOIL_DARK, 0.25)
    return bed + stone(rng, x, y, radius, radius * 0.72, colour, outline="#54301e")


def _clod(rng, x, y, light, strength):
    shape = polygon(ring(rng, x, y, rng.uniform(20, 32), rng.uniform(11, 16), 6, 0.14), 9)
    return place(fill(shape, SOIL_DARK, strength), 1, 3) + fill(shape, light, strength * 1.3)


def _grit(rng, points):
    return grit(rng, points, ("#f0c088", "#5a2c20"))


def loam(loop):
    rng, beds = loop.rng, ""
    for level, tone in ((24, SOIL_DARK), (128, SOIL_LIGHT), (226, SOIL_DARK)):
        top, bottom = loop.wave(level, 13, 4), loop.wave(level + 50, 13, 5)
        beds += fill(loop.band(top, bottom), tone, 0.1)
        beds += line(loop.trace(top), SOIL_LIGHT, 2.4, 0.2) + line(loop.trace(bottom), SOIL_LIGHT, 2, 0.12)
    clods = "".join(_clod(rng, x, y, "#e8a868", 0.075) for x, y in loop.scatter(40, 52))
    pebbles = "".join(pebble(rng, x, y, rng.choice((4, 5, 6, 8, 10)), 0.45) for x, y in loop.scatter(13, 84))
    return fill(loop.everywhere(), LOAM) + beds + loop.repeat(clods + _grit(rng, loop.scatter(130)) + pebbles)


def root(x, y, length, lean=1):
    """A pale, forked root that hangs from (x, y)."""
    spine = [(0, 0, 3.4), (7, length * 0.4, 2.7), (-3, length * 0.72, 1.8), (5, length, 0.5)]
    fork = [(6, length * 0.4, 1.6), (16, length * 0.55, 1.1), (19, length * 0.76, 0.3)]
    drawing = solid(limb(spine), ROOT, 0, width=0.9, outline="#6a3a20") + brush(fork, ROOT)
    return place(drawing, x, y, flip=lean < 0)


def turf(loop):
    return _topsoil(loop) + _grass(loop)


def _topsoil(loop):
    rng = loop.rng
    upper, lower = loop.wave(60, 8, 3), loop.wave(92, 9, 2)
    drawing = fill(loop.band(2, lower), SUBSOIL) + line(loop.trace(lower), SOIL_LIGHT, 2.2, 0.22)
    drawing += fill(loop.band(2, upper), TOPSOIL) + line(loop.trace(upper), SOIL_LIGHT, 2.4, 0.4)
    details = "".join(_clod(rng, x, rng.uniform(44, 80), "#f0b878", 0.08) for x in loop.spread(6))
    details += _grit(rng, [(x, rng.uniform(36, 96)) for x in loop.spread(34)])
    details += pebble(rng, 118, 72, 7, 0.1) + pebble(rng, 272, 54, 5, 0) + pebble(rng, 20, 84, 4, 0.2)
    details += root(62, 18, 40)
    return drawing + loop.repeat(details)


def _grass(loop):
    rng, (dark, middle, light) = loop.rng, GRASS
    hem = loop.teeth(19, 12, 17, lambda share: 1 - abs(2 * share - 1) ** 1.7)
    tufts = "".join(grass_tuft(x, 0, rng.uniform(0.45, 0.85), flip=rng.random() < 0.5) for x in loop.spread(7, 0.45))
    return (
        loop.repeat(tufts)
        + fill(loop.band(4, lambda x: hem(x - 3) + 9, 1), SOIL_DARK, 0.32)
        + fill(loop.band(-1, hem, 1), dark, outline=GRASS_OUTLINE, width=4.4)
        + fill(loop.band(-1, hem, 1), linear(dark, darken(dark, 0.15)))
        + fill(loop.band(-1, loop.teeth(9, 8, 19), 1), middle)
        + fill(loop.band(-1, loop.teeth(3, 3, 15), 1), light)
    )


def brow(rng):
    """The turf rolls over the edge, and ivy trails from it."""
    dark, middle, light = GRASS
    edge = "M30,-1H6Q-7,-1 -7,13Q-8,26 -3,35Q3,31 4,24Q6,33 12,36Q17,31 18,22Q21,29 26,31"
    tones = fill("M36,-1H6Q-7,-1 -7,13Q-6,19 -3,22Q1,19 2,13Q6,20 10,20Q15,17 16,10Q22,18 27,16Q33,14 36,6Z", middle)
    tones += fill("M40,-1H6Q-5,-1 -6,9Q-1,9 2,4Q9,9 16,4Q24,8 32,4Q37,4 40,2Z", light)
    ivy = line(curve("-1,26 -4,36 0,46"), STEM, 2) + leaf(-3, 34, 13, 140, width=1.2) + leaf(-1, 41, 12, 35, width=1.2)
    return ivy + line(edge, GRASS_OUTLINE, 4.4) + fill(edge + "Q30,26 31,18Z", dark) + tones


def cliff(loop):
    rng = loop.rng
    shade = fill(loop.band(0, 26), linear((SOIL_DARK, 0.5), (SOIL_DARK, 0), towards=(1, 0)))
    face = fill(loop.band(-2, 6), SOIL_OUTLINE)
    chinks, stones, y = "", "", 0
    for share in (0.19, 0.11, 0.16, 0.1, 0.13, 0.2, 0.11):
        height = share * loop.height
        width = height * 0.3 + rng.uniform(6, 10)
        chinks += pebble(rng, rng.uniform(20, 25), y, rng.uniform(5, 8), 0.5)
        stones += _bank_stone(rng, width - rng.uniform(5, 8), y + height / 2, width, height * 0.6)
        y += height
    return shade + face + loop.repeat(chinks) + loop.repeat(stones)


def _bank_stone(rng, x, y, radius_x, radius_y):
    colour = mix(rng.choice(PEBBLES), "#74493a", rng.uniform(0.15, 0.45))
    return stone(rng, x, y, radius_x, radius_y, colour, 1.8, SOIL_OUTLINE)


def underside(loop):
    rng, hem = loop.rng, loop.teeth(1, 5, 7)
    roots = "".join(root(x, -4, rng.uniform(16, 26), rng.choice((-1, 1))) for x in loop.spread(2))
    clods = fill(loop.band(loop.wave(-11, 4, 4), hem, 1), mix(LOAM, SOIL_OUTLINE, 0.35))
    shade = fill(loop.band(-24, 0), linear((SOIL_DARK, 0), (SOIL_DARK, 0.4)))
    pebbles = "".join(pebble(rng, x, rng.uniform(-6, -2), rng.uniform(5, 8), 0.45) for x in loop.spread(3))
    return loop.repeat(roots) + shade + clods + line(loop.trace(hem, 1), SOIL_OUTLINE, 2.8) + loop.repeat(pebbles)


def heel(rng):
    return _bank_stone(rng, 9, -6, 18, 14)


def nook(rng):
    return _bank_stone(rng, 11, 3, 17, 14) + grass_tuft(-3, 6, 1.05) + grass_tuft(-16, 1, 0.6, flip=True)


def burrow(loop):
    rng = loop.rng
    clods = "".join(_clod(rng, x, y, "#a87858", 0.13) for x, y in loop.scatter(20, 44))
    threads = "".join(
        brush([(x, y, 1.4), (x + 5, y + 14, 1.1), (x - 1, y + 30, 0.3)], ROOT, 0.16) for x, y in loop.scatter(5, 80)
    )
    grit = place(_grit(rng, loop.scatter(40)), opacity=0.5)
    return fill(loop.everywhere(), BURROW) + loop.repeat(clods + threads + grit)


def burrow_rim(loop):
    hem = loop.teeth(-1, -6, 8)
    drawing = fill(loop.band(hem, loop.teeth(7, 5, 9), 1), "#6e4a38")
    return drawing + line(loop.trace(hem, 1), darken(BURROW, 0.3), 2)


def brook(loop):
    rng = loop.rng
    eddies = "".join(spot(x, y, rng.uniform(26, 44), 7, "#2c80c0", 0.25) for x, y in loop.scatter(4, 56))
    bubbles = "".join(spot(x, y, 2, 2, "#fff", 0.35) for x, y in loop.scatter(5, 30))
    currents = "".join(fill(loop.band(loop.wave(y, 6, 3), loop.wave(y + 17, 6, 2)), WATER[1], 0.4) for y in (14, 66))
    return (
        fill(loop.everywhere(), WATER[0])
        + currents
        + loop.repeat(eddies + ripples(rng, loop.scatter(11, 30), 0.3) + bubbles)
    )


def brook_top(loop):
    rng, (deep, middle, light) = loop.rng, WATER
    crest = loop.teeth(12, 5, 6)
    drawing = fill(loop.band(loop.wave(7, 3, 4), 30), light, 0.75) + fill(loop.band(crest, 60, 1), deep)
    drawing += fill(loop.band(crest, loop.wave(42, 6, 3), 1), middle)
    drawing += fill(loop.band(crest, loop.teeth(21, 5, 9), 1), light) + line(loop.trace(crest, 1), "#fff", 3.4)
    pad = solid(blob("128,16 140,11 158,11 168,16 156,21 138,21"), GRASS[0], 2, width=1.2, outline=GRASS_OUTLINE)
    shine = ripples(rng, [(x, rng.uniform(30, 44)) for x in loop.spread(4)], 0.5) + spark(52, 22, 6)
    return drawing + loop.repeat(shine + pad + flower(150, 9, 7, "#ffd0e4", petals=7, width=0.9))


def fieldstone(rng):
    """A dressed block of pale stone, with moss on some."""
    x, y = rng.uniform(12, 40), rng.uniform(26, 40)
    marks = fill(box(8, 8, 36, 36, 6), "#fff", 0.14) + line(f"M{x},52l-3,-9l4,-6", "#6a6470", 1.3, 0.7)
    marks += "".join(spot(rng.uniform(8, 44), rng.uniform(12, y), 1.8, 1.2, "#6a6470", 0.4) for _ in range(4))
    left = rng.choice((-14, -6, 24, 60))
    moss = blob([(left, -4), (left + 36, -4), (left + 32, 9), (left + 22, 8), (left + 15, 15), (left + 5, 9)])
    marks += fill(moss, GRASS[1], outline=GRASS[0], width=1.6)
    return solid(box(2, 2, 48, 48, 7), rng.choice(("#bdb6ac", "#c4baa8")), 5, marks, 2, "#544a50")
