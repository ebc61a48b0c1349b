"""The volcano's rock: ash on basalt columns, a cracked crust with fire behind it, and lava."""

from assetbuild.draw import blob, box, brush, ellipse, fill, glow, inset, lighten, line, linear, mix, place
from assetbuild.draw import polygon, polyline, ring, rock, solid, spot, star_points
from content.zones.common import grit, motes, ripples
from content.zones.masonry import cobbles, courses
from content.zones.volcano.palette import ASH, BASALT, CHARCOAL, EMBER, IRON, LAVA, SOOT


def column(x, top, width, length, colour, outline=2):
    """A six-sided basalt column that shows three faces and ends in a blunt point."""
    near, far, bottom = x + width * 0.28, x + width * 0.72, top + length
    shape = polygon(
        [(x, top), (x + width, top), (x + width, bottom - 6), (far, bottom), (near, bottom), (x, bottom - 6)], 2
    )
    faces = fill(box(x, top, near - x, length), lighten(colour, 0.5), 0.3)
    faces += fill(box(far, top, width, length), SOOT, 0.32)
    return solid(shape, colour, 2, faces, outline, SOOT, 0.25)


def cinder(rng, x, y, radius, colour=BASALT[2]):
    return rock(rng, ring(rng, x, y, radius, radius * 0.8, 6, 0.15), colour, radius / 5, "", 3, 1.6, SOOT)


def crust(loop):
    rng = loop.rng
    heat = "".join(glow(x, y, rng.uniform(60, 95), EMBER[1], 0.75) for x, y in loop.scatter(4, 170))
    slabs = "".join(
        solid(polygon(corners, 6), mix(CHARCOAL, BASALT[0], rng.random()), 3, width=0, rim=0.09)
        for corners in cobbles(loop, 56, 40, 2.2)
    )
    pores = grit(rng, loop.scatter(110), (SOOT, BASALT[2]), 0.4)
    return fill(loop.everywhere(), "#281c2c") + loop.repeat(heat) + loop.repeat(slabs + pores)


def ash_on_columns(loop):
    rng, shadows, columns = loop.rng, "", ""
    for index, (x, _, width, _) in enumerate(courses(loop, [0], 10)):
        length = rng.uniform(58, 70) + index % 2 * rng.uniform(10, 24)
        joint = rng.uniform(36, 50)
        shadows += fill(box(x, 20, width + 2, length - 12, 8), SOOT, 0.45)
        columns += column(x, 2, width, length, mix(BASALT[1], BASALT[2], rng.random()), 1.2)
        columns += line(f"M{x},{joint}l{width * 0.28},3h{width * 0.44}l{width * 0.28},-3", SOOT, 1.4, 0.6)
        if index % 4 == 1:
            columns += glow(x, 46, 16, EMBER[1], 0.4) + brush([(x, 26, 0.6), (x, 44, 1.7), (x, 58, 0.4)], EMBER[1])
    return fill(loop.band(0, 54), SOOT) + loop.repeat(shadows) + loop.repeat(columns) + _ash(loop)


def _ash(loop):
    rng, (dark, middle, light) = loop.rng, ASH
    hem = loop.teeth(13, 8, 9, lambda share: min(1, share * 4, (1 - share) * 6))
    chips = "".join(cinder(rng, x, -2, rng.uniform(3, 5), dark) for x in loop.spread(3, 0.45))
    return (
        loop.repeat(chips)
        + fill(loop.band(4, lambda x: hem(x - 2) + 8, 1), SOOT, 0.4)
        + fill(loop.band(-1, hem, 1), dark, outline=SOOT, width=4.4)
        + fill(loop.band(-1, hem, 1), dark)
        + fill(loop.band(-1, lambda x: hem(x + 2) - 5, 1), middle)
        + fill(loop.band(-1, loop.wave(4, 1.5, 7)), light)
        + loop.repeat(grit(rng, [(x, rng.uniform(7, 12)) for x in loop.spread(22)], BASALT, 0.35))
    )


def brow(_):
    dark, middle, light = ASH
    edge = "M26,-1H0L-7,5V24L-1,33H12L17,21H26"
    return (
        line(edge, SOOT, 4.4)
        + fill(edge + "Z", dark)
        + fill("M30,-1H0L-7,5V21L-1,27H9L14,15H30Z", middle)
        + fill("M34,-1H0L-7,5V12L1,5L34,4Z", light)
    )


def cliff(loop):
    rng, drawing = loop.rng, fill(loop.band(-2, 25), SOOT)
    for x, width, tone, top in ((10, 15, BASALT[1], 24), (-5, 19, BASALT[2], 0)):
        drums = ""
        for length in (62, 42, 58, 46):
            drums = (
                column(x + rng.uniform(-1.5, 1), top - 6, width, length + 6, lighten(tone, rng.uniform(0, 0.1))) + drums
            )
            top += length
        drawing += loop.repeat(drums)
    return drawing


def underside(loop):
    rng = loop.rng
    ends = "".join(
        column(x, -14 + rng.uniform(-2, 2), width, rng.uniform(20, 23) + index % 2 * 7, BASALT[1], 1.6)
        + fill(box(x + 2, 1, width - 4, 2.4, 1), EMBER[1], 0.3)
        for index, (x, _, width, _) in enumerate(courses(loop, [0], 8))
    )
    return fill(loop.band(-24, -10), linear((SOOT, 0), (SOOT, 0.6))) + fill(loop.band(-11, 2), SOOT) + loop.repeat(ends)


def heel(_):
    return column(-6, -20, 27, 34, BASALT[2])


def nook(rng):
    return cinder(rng, 12, 6, 18) + cinder(rng, -7, -1, 8, ASH[0])


def organ_pipes(loop):
    """The back wall: columns, rank on rank, in the red dark."""
    rng, drawing = loop.rng, ""
    for x, _, width, _ in courses(loop, [0], 8):
        top, split = rng.uniform(0, loop.height), rng.uniform(70, 130)
        for y, length in ((top + split, loop.height - split), (top, split)):
            drawing += column(x, y - 5, width, length + 5, mix("#4a3044", "#583850", rng.random()), 1)
    return fill(loop.everywhere(), SOOT) + loop.repeat(drawing) + fill(loop.everywhere(), "#34202f", 0.62)


def wall_rim(loop):
    hem = loop.teeth(-1, -7, 6, lambda share: min(1, share * 5, (1 - share) * 5))
    return fill(loop.band(hem, 7, 1), "#523a50") + line(loop.trace(hem, 1), SOOT, 2)


def lava(loop):
    rng = loop.rng
    rafts = "".join(fill(polygon(corners, 16), linear("#f05a1a", "#dc3c18")) for corners in cobbles(loop, 9, 38, 4.5))
    return fill(loop.everywhere(), "#fa7a1e") + loop.repeat(rafts + motes(rng, loop.scatter(4, 50), LAVA[2], 1.8))


def lava_top(loop):
    rng, (deep, middle, light) = loop.rng, LAVA
    crest = loop.wave(12, 4, 4)
    blisters = "".join(
        fill(ellipse(x, crest(x), size), light, outline="#fff4b0", width=1.6)
        for x, size in zip(loop.spread(2), (7, 4.5))
    )
    sparks = motes(rng, [(x, rng.uniform(-34, -6)) for x in loop.spread(3)], light, 1.7)
    return (
        fill(loop.band(-50, 18), linear((middle, 0), (middle, 0.16), (middle, 0.6)))
        + loop.repeat(blisters + sparks)
        + fill(loop.band(crest, 60), mix(deep, middle, 0.4))
        + fill(loop.band(crest, loop.teeth(36, 10, 5), 1), middle)
        + fill(loop.band(crest, loop.teeth(20, 9, 7), 1), light)
        + line(loop.trace(crest), "#fff6c0", 4)
        + loop.repeat(ripples(rng, [(x, rng.uniform(34, 42)) for x in loop.spread(3)], 0.7, light))
    )


def rivet(x, y):
    return spot(x + 0.6, y + 1, 3, 3, SOOT, 0.6) + spot(x, y, 2.5, 2.5, lighten(IRON, 0.55))


def iron_block(rng):
    """A cross-braced cage from the trolls' forge, with coals still warm in it."""
    frame = lighten(ASH[0], rng.uniform(0.2, 0.3))
    braces = "M10,10L42,42M42,10L10,42"
    marks = inset(box(10, 10, 32, 32, 2), linear(SOOT, EMBER[0]), 3, SOOT, SOOT, 2)
    marks += line(braces, SOOT, 8.5) + line(braces, frame, 5.5) + rivet(26, 26)
    marks += "".join(rivet(x, y) for x in (9, 43) for y in (9, 43))
    return solid(box(2, 2, 48, 48, 4), frame, 3, marks, 2, SOOT)


def fissure(rng):
    spine = [(-21, rng.uniform(-18, 18)), (-9, -7), (-2, 5), (9, -1), (21, rng.uniform(-18, 18))]
    crack = polyline(spine) + "M-2,5l-3,13M9,-1l2,-12"
    return glow(0, 0, 25, EMBER[1], 0.4) + line(crack, EMBER[0], 4) + line(polyline(spine[1:4]), EMBER[2], 1.6)


def geode(rng):
    heart = polygon(star_points(0, 0, 12, 7, 9))
    rind = solid(blob(ring(rng, 0, 0, 20, 17, 7)), BASALT[2], 3, width=1.4, outline=SOOT)
    return rind + spot(0, 0, 14, 12.5, "#c86858") + fill(heart, "#6c2030") + place(fill(heart, EMBER[0]), scale=0.5)
