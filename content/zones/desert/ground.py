"""The desert's earth: drifts of sand on banded sandstone, wind-cut ledges, glazed tiles, tombs and oasis pools."""

from math import sin, tau

from assetbuild.draw import box, brush, clip, darken, fill, line, linear, mix, place, polygon, solid, spark, spot
from assetbuild.draw import stone
from content.zones.common import grit, ripples
from content.zones.desert.palette import BEDS, GLAZE_OUTLINE, OASIS, PLASTER, ROCK_DARK, ROCK_LIGHT, ROCK_OUTLINE, SAND
from content.zones.desert.palette import SAND_OUTLINE, SANDSTONE, TOMB, TURQUOISE


def _drift(share):
    """A long windward slope and a short lee."""
    return sin(tau / 2 * share**1.7) ** 2


def _cross_bedding(loop, top, bottom, lean):
    """The slanting layers of a dune that turned to stone."""
    strokes = ""
    for x in loop.spread(26):
        spine = [(x, top(x) + 4, 0.4), (x + lean * 12, (top(x) + bottom(x)) / 2 + 3, 1.2)]
        strokes += brush(spine + [(x + lean * 38, bottom(x + lean * 38) - 4, 0.3)], ROCK_DARK, 0.13)
    return strokes


def _crack(rng, x, y):
    path = f"M{x},{y}l{rng.uniform(-4, 4)},9l5,4l{rng.uniform(-5, 1)},11"
    return place(line(path, ROCK_LIGHT, 1.4, 0.25), 1.6, 0) + line(path, ROCK_DARK, 1.8, 0.35)


def sandstone(loop):
    rng, beds, marks = loop.rng, "", ""
    for index, (level, depth) in enumerate(((14, 20), (52, 44), (122, 12), (160, 30), (218, 46), (282, 10))):
        top, bottom = loop.wave(level, 7, 2), loop.wave(level + depth, 7, 3)
        beds += fill(loop.band(top, bottom), mix(BEDS[index % len(BEDS)], SANDSTONE, 0.2))
        beds += line(loop.trace(top), ROCK_LIGHT, 1.8, 0.22) + line(loop.trace(bottom), ROCK_DARK, 2.2, 0.2)
        if depth > 40:
            marks += _cross_bedding(loop, top, bottom, 1 if index == 1 else -1)
    marks += "".join(_crack(rng, x, y) for x, y in loop.scatter(8, 110))
    marks += grit(rng, loop.scatter(110), (ROCK_LIGHT, ROCK_DARK), 0.22)
    return fill(loop.everywhere(), SANDSTONE) + beds + loop.repeat(marks)


def sand(loop):
    rng, (dark, middle, light) = loop.rng, SAND
    hem, ochre, coral = loop.teeth(24, 13, 4, _drift), loop.wave(62, 5, 2), loop.wave(88, 6, 3)
    drawing = fill(loop.band(2, coral), "#d47c54") + line(loop.trace(coral), ROCK_DARK, 2.2, 0.22)
    drawing += fill(loop.band(2, ochre), "#e49c5c") + line(loop.trace(ochre), ROCK_LIGHT, 3, 0.6)
    drawing += loop.repeat(grit(rng, [(x, rng.uniform(42, 84)) for x in loop.spread(30)], (ROCK_LIGHT, ROCK_DARK)))
    drawing += fill(loop.band(4, lambda x: hem(x - 3) + 8, 2), ROCK_DARK, 0.25)
    drawing += fill(loop.band(-1, hem, 2), dark, outline=SAND_OUTLINE, width=4.4)
    drawing += fill(loop.band(-1, hem, 2), dark) + fill(loop.band(-1, lambda x: hem(x + 7) - 8, 2), middle)
    drawing += fill(loop.band(-1, loop.teeth(4, 5, 7, _drift), 2), light)
    marks = ripples(rng, [(x, rng.uniform(12, 18)) for x in loop.spread(7)], 0.8, dark)
    marks += grit(rng, [(x, rng.uniform(8, 22)) for x in loop.spread(14)], ("#fff", "#c88438"), 0.45)
    return drawing + loop.repeat(marks)


def brow(_):
    """The sand rounds over the edge, and a little trickles down."""
    dark, middle, light = SAND
    edge = "M30,-1H6Q-7,-1 -7,13Q-7,26 -5,36Q-2,44 2,37Q4,29 12,31Q20,33 27,29"
    tones = fill("M40,-1H6Q-7,-1 -7,13Q-7,22 -3,30Q0,20 12,22Q26,24 40,16Z", middle)
    tones += fill("M46,-1H6Q-6,-1 -6,13Q0,5 12,7Q30,9 46,4Z", light)
    trickle = spot(-4, 47, 1.4, 2, middle)
    return line(edge, SAND_OUTLINE, 4.4) + fill(edge + "L36,18Z", dark) + tones + trickle


def _ledge(rng, y, height, reach, colour):
    """One bed of rock that the wind has rounded; it melts into the earth on its right."""
    nose = f"M24,{y}H{reach + 8}Q{reach},{y} {reach},{y + height * 0.4}"
    nose += f"Q{reach + 1},{y + height} {reach + 11},{y + height}H{rng.uniform(20, 30)}"
    fading = ((reach, 0), (44, 0))
    body = fill(nose + f"H44V{y}Z", linear(colour, colour, (colour, 0), between=fading))
    light = brush([(reach + 4, y + height * 0.36, 1), (reach + 10, y + 4.5, 2), (32, y + 4, 0.3)], ROCK_LIGHT, 0.7)
    shade = brush([(reach + 7, y + height - 5, 1), (reach + 15, y + height - 3, 3), (40, y + height, 0.3)], ROCK_DARK)
    edge = linear(ROCK_OUTLINE, ROCK_OUTLINE, (ROCK_OUTLINE, 0), between=((reach, 0), (28, 0)))
    return body + place(shade, opacity=0.3) + light + line(nose, edge, 2.6)


def cliff(loop):
    ledges, y = "", 0
    for index, height in enumerate((30, 16, 38, 20, 26, 14, 42, 22)):
        ledges += _ledge(loop.rng, y, height, -2 if index % 2 else -8, BEDS[0 if index % 2 else 1 + index % 4 // 2])
        y += height
    return fill(loop.band(-1, 8), ROCK_OUTLINE) + loop.repeat(ledges)


def underside(loop):
    drawing = fill(loop.band(-24, 0), linear((ROCK_DARK, 0), (ROCK_DARK, 0.35)))
    for level, reach, count, colour in ((2, 7, 3, darken(BEDS[0], 0.2)), (-9, 6, 4, BEDS[0])):
        hem = loop.teeth(level, reach, count, lambda share: min(1, 9 * share, 9 * (1 - share)) ** 0.6)
        drawing += fill(loop.band(loop.wave(-15, 2), hem, 1), colour)
        drawing += line(loop.trace(hem, 1), ROCK_OUTLINE, 2.6, 1 if level > 0 else 0.5)
    return drawing


def heel(rng):
    return _ledge(rng, -18, 24, -7, BEDS[1])


def nook(rng):
    """Rubble that has fallen from the cliff."""
    rubble = ((14, 20, 15, 11, BEDS[1]), (8, 3, 17, 12, BEDS[2]), (-9, 3, 7, 6, BEDS[2]))
    return "".join(stone(rng, *piece, 1.8, ROCK_OUTLINE) for piece in rubble)


def glazed_tile(rng):
    """A block faced with turquoise glaze, some of it chipped."""
    lattice = line(polygon("26,3 49,26 26,49 3,26"), "#a0ecdc", 2, 0.7)
    lattice += fill(polygon("26,15 37,26 26,37 15,26", 2), "#1c98a0") + spot(26, 26, 3, 3, PLASTER, 0.8)
    corners = "".join(
        fill(polygon([(x - 12, y), (x, y - 12), (x + 12, y), (x, y + 12)]), "#1c98a0") for x in (3, 49) for y in (3, 49)
    )
    chip = stone(rng, rng.choice((4, 48, 70)), rng.uniform(16, 38), 7, 6, "#e8bc88", 0.8, GLAZE_OUTLINE)
    return solid(box(2, 2, 48, 48, 5), TURQUOISE, 5, corners + lattice + chip, 2, GLAZE_OUTLINE)


def tomb(loop):
    """Great dressed blocks, and a painted frieze that has nearly worn away."""
    rng, blocks = loop.rng, ""
    for row, top in enumerate((0, 58, 116)):
        for x in range(row % 2 * 52, loop.width, 104):
            face = box(x + 1.5, top + 1.5, 101, 55, 5)
            blocks += fill(face, mix(TOMB, "#8c5450", rng.uniform(0.08, 0.3)))
            blocks += line(f"M{x + 7},{top + 4}h88", ROCK_LIGHT, 1.5, 0.07)
    for x in range(0, loop.width, 26):
        blocks += fill(polygon([(x + 2, 202), (x + 13, 181), (x + 24, 202)], 2), "#3c6c74", rng.uniform(0.4, 0.9))
        blocks += spot(x, 185, 3, 3, "#a46c54", 0.6)
    worn = grit(rng, loop.scatter(44), (ROCK_LIGHT, ROCK_DARK), 0.1)
    return fill(loop.everywhere(), darken(TOMB, 0.14)) + loop.repeat(blocks + worn)


def tomb_rim(loop):
    stones = [box(x + 1, -5, 50, 15, 4) for x in range(0, loop.width, 52)]
    return loop.repeat("".join(solid(shape, "#84504c", 2, width=1.2, outline="#44243a", rim=0.2) for shape in stones))


def oasis(loop):
    """Clear water, netted with sunlight."""
    net = ""
    for row, level in enumerate(range(0, loop.height + 1, 26)):
        edge = loop.trace(lambda x: level + (-1) ** row * 11 * sin(tau * x / 52) + 4 * sin(tau * x / 208 + row % 4 * 2))
        net += line(edge, OASIS[1], 3, 0.5)
    sparkles = "".join(spot(x, y, 2, 2, "#fff", 0.4) for x, y in loop.scatter(6, 30))
    return fill(loop.everywhere(), OASIS[0]) + net + loop.repeat(sparkles)


def oasis_top(loop):
    rng, (deep, middle, light) = loop.rng, OASIS
    crest = loop.wave(13, 3, 4)
    water = fill(loop.band(crest, 60), linear(middle, middle, deep, between=((0, 10), (0, 50))))
    water += fill(loop.band(crest, loop.teeth(19, 6, 5), 1), light) + line(loop.trace(crest), "#fff", 3.2)
    shine = ripples(rng, [(x, rng.uniform(30, 44)) for x in loop.spread(5)], 0.6) + spark(40, 12, 8) + spark(150, 26, 5)
    return water + clip(loop.band(-20, 52), loop.repeat(shine))
