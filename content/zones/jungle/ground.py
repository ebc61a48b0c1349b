"""The jungle's earth: moss and lapping leaves on black peat, held together by roots; thickets and a green river."""

from math import sin, tau

from assetbuild.draw import blob, box, brush, darken, fill, flower, leaf, lighten, limb, line, linear, mix, place, puff
from assetbuild.draw import solid, spot
from content.zones.common import grit, ripples
from content.zones.jungle.palette import JADE, JADE_OUTLINE, LEAF_OUTLINE, LEAVES, MOSS, ORCHID, ORCHID_PALE, PEAT
from content.zones.jungle.palette import PEAT_DARK, PEAT_OUTLINE, RIVER, ROOT_OUTLINE, ROOTS, THICKET


def heart_leaf(x, y, length, angle, colour, edge=LEAF_OUTLINE, width=1.3):
    """A broad leaf with a drip tip, growing from (x, y); 0 degrees points right."""
    blade = "M8,0C-14,-34 34,-58 68,-24Q84,-6 104,0Q84,6 68,24C34,58 -14,34 8,0Z"
    veins = "M8,0H88" + "".join(f"M{at + 16},{-n}L{at},0L{at + 16},{n}" for at, n in ((14, 28), (36, 24), (58, 13)))
    marks = fill(box(-20, 0, 130, 60), darken(colour, 0.4), 0.3) + line(veins, lighten(colour, 0.5), 3.4, 0.6)
    return place(solid(blade, colour, 0, marks, width * 100 / length, edge), x, y, length / 100, angle)


def _strand(loop, edge, thickness, colour, outline):
    """A root that runs the whole length of a loop."""
    path = loop.trace(edge)
    drawing = line(path, outline, thickness + 4.4) + line(path, darken(colour, 0.22), thickness)
    drawing += place(line(path, colour, thickness * 0.66), -thickness * 0.12, -thickness * 0.12)
    return drawing + place(
        line(path, lighten(colour, 0.4), thickness * 0.16, 0.6), -thickness * 0.25, -thickness * 0.25
    )


def _braid(loop, level, swing, thickness, colours):
    """Roots that twist about one another."""
    drawing = ""
    for index, colour in enumerate(colours):
        phase, wobble = tau * index / len(colours), loop.wave(level, 1.5, 3)
        drawing += _strand(
            loop,
            lambda at: wobble(at) + swing * sin(2 * tau * at / loop.length + phase),
            thickness,
            colour,
            ROOT_OUTLINE,
        )
    return drawing


def peat(loop):
    rng, roots, rootlets = loop.rng, "", ""
    for index, level in enumerate((60, 160, 252, 104, 208, 48, 264)):
        colour = mix(PEAT, ROOTS[2], 0.12 if index < 3 else 0.3)
        edge = loop.wave(level, 44, 2 + index % 2)
        roots += _strand(loop, edge, rng.uniform(7, 15), colour, mix(PEAT, PEAT_DARK, 0.45))
        for x in loop.spread(4):
            lean, y = rng.choice((-1, 1)), edge(x)
            rootlets += brush(
                [(x, y, 3), (x + lean * 14, y + 18, 2), (x + lean * 10, y + 36, 1.2), (x + lean * 22, y + 52, 0.3)],
                colour,
            )
    litter = "".join(leaf(x, y, 20, rng.uniform(0, 360), "#3c7460", 0) for x, y in loop.scatter(18, 60))
    litter += grit(rng, loop.scatter(110), ("#5c9484", PEAT_DARK))
    return fill(loop.everywhere(), PEAT) + loop.repeat(litter + rootlets) + roots


def _moss(loop):
    dark, middle, light = MOSS
    hem = loop.teeth(11, 6, 15)
    drawing = fill(loop.band(-1, hem, 1), dark, outline=LEAF_OUTLINE, width=4.4) + fill(loop.band(-1, hem, 1), dark)
    return (
        drawing
        + fill(loop.band(-1, loop.teeth(7, 5, 21), 1), middle)
        + fill(loop.band(-1, loop.teeth(2, 3, 27), 1), light)
    )


def _crozier(x, height):
    """A fern that has not yet unrolled."""
    return line(f"M{x},0q-3,{-height * 0.6} 0,{-height}a3.4,3.4 0 1 1 3,4", MOSS[0], 2.2)


def forest_floor(loop):
    rng = loop.rng
    soil = fill(loop.band(2, 54), PEAT_DARK) + fill(loop.band(53, 100), linear(PEAT_DARK, (PEAT_DARK, 0)))
    roots = "".join(
        solid(
            limb([(x, 20, 6), (x + 8, 52, 4.4), (x - 3, 74, 2.6), (x + 6, rng.uniform(84, 98), 0.6)]),
            ROOTS[0],
            2,
            width=1.2,
            outline=PEAT_OUTLINE,
        )
        for x in loop.spread(4, 0.45)
    )
    drawing = soil + loop.repeat(roots)
    for count, top, length, colour in ((9, 22, 38, darken(LEAVES[0], 0.15)), (11, 8, 33, LEAVES[1])):
        leaves = [
            heart_leaf(x, top, length * rng.uniform(0.8, 1.2), rng.uniform(68, 112), colour) for x in loop.spread(count)
        ]
        drawing += loop.repeat("".join(leaves))
    sprouts = "".join(_crozier(x, rng.uniform(8, 15)) for x in loop.spread(4, 0.45))
    return drawing + loop.repeat(sprouts) + _moss(loop) + loop.repeat(flower(196, 25, 8, ORCHID, "#fff0a0", width=1))


def brow(_):
    """A cushion of moss, with a spray of leaves under it."""
    dark, middle, light = MOSS
    spray = (
        heart_leaf(4, 18, 32, 96, LEAVES[0])
        + heart_leaf(14, 8, 34, 78, LEAVES[1])
        + heart_leaf(4, 9, 30, 118, LEAVES[2])
    )
    edge = "M30,-1H5Q-7,-1 -7,10Q-7,21 3,18Q10,23 16,16Q23,19 28,13"
    tones = fill("M36,-1H5Q-7,-1 -7,9Q-4,16 3,11Q9,17 15,10Q24,14 36,6Z", middle)
    tones += fill("M40,-1H5Q-5,-1 -6,7Q0,8 3,4Q9,8 15,4Q26,7 40,2Z", light)
    return spray + line(edge, LEAF_OUTLINE, 4.4) + fill(edge + "L32,4Z", dark) + tones


def cliff(loop):
    shade = fill(loop.band(0, 26), linear(PEAT_DARK, (PEAT_DARK, 0), towards=(1, 0))) + fill(
        loop.band(-2, 8), PEAT_OUTLINE
    )
    leaves = heart_leaf(6, 40, 20, 70, LEAVES[1]) + heart_leaf(8, 150, 17, 115, LEAVES[2])
    return shade + _braid(loop, 7, 7, 13, ROOTS) + loop.repeat(leaves)


def underside(loop):
    rng = loop.rng
    beards = "".join(
        brush([(x, -4, 4), (x + 2, 8, 2.6), (x - 1, rng.uniform(13, 20), 0.4)], LEAVES[0]) for x in loop.spread(9, 0.5)
    )
    return loop.repeat(beards) + fill(loop.band(-10, 2), PEAT_OUTLINE) + _braid(loop, -6, 5, 10, ROOTS[:2])


def heel(_):
    """A knuckle where the roots turn the corner."""
    grain = line("M1,-18Q2,-4 20,-5M7,-17Q9,-10 19,-11", darken(ROOTS[1], 0.5), 1.4, 0.7)
    return solid(blob("-6,-20 8,-26 18,-18 28,-8 20,5 2,6 -7,-5"), ROOTS[1], 4, grain, 2.2, ROOT_OUTLINE)


def nook(_):
    leaves = ((12, 8, 30, 70, 0), (10, 8, 24, 10, 0), (6, 6, 26, -60, 1), (6, 6, 28, -125, 2))
    return "".join(heart_leaf(*at, LEAVES[tone]) for *at, tone in leaves) + flower(
        7, 6, 8, ORCHID_PALE, ORCHID, width=1
    )


def jade_block(rng):
    """A stone from the temple, carved with a square spiral."""
    spiral = "M12,41V12H40V39H21V21H31V30"
    carving = place(line(spiral, "#e0f4dc", 3.4, 0.7), 1, 1.4) + line(spiral, darken(JADE, 0.36), 3.4)
    left = rng.choice((-10, 2, 26, 60))
    moss = puff([(left, -6), (left + 32, -6), (left + 28, 5), (left + 18, 10), (left + 7, 7)])
    marks = place(carving, 52 * (left > 10), flip=left > 10) + fill(moss, MOSS[1], outline=MOSS[0], width=1.6)
    return solid(box(2, 2, 48, 48, 6), JADE, 5, marks, 2, JADE_OUTLINE)


def thicket(loop):
    rng, drawing = loop.rng, fill(loop.everywhere(), darken(THICKET, 0.2))
    for count, lift in ((26, 0), (18, 0.1)):
        colour = mix(THICKET, LEAVES[0], lift)
        leaves = [
            leaf(x, y, rng.uniform(50, 74), rng.uniform(50, 130), colour, 0, 0.3) for x, y in loop.scatter(count, 40)
        ]
        drawing += place(loop.repeat("".join(leaves)), opacity=0.55)
    return drawing


def thicket_rim(loop):
    rng, colour = loop.rng, mix(THICKET, LEAVES[0], 0.45)
    leaves = [leaf(x, 12, rng.uniform(22, 28), rng.uniform(-125, -55), colour, 1) for x in loop.spread(17)]
    return fill(loop.band(-2, 6), THICKET) + loop.repeat("".join(leaves))


def river(loop):
    rng = loop.rng
    currents = "".join(fill(loop.band(loop.wave(y, 8, 2), loop.wave(y + 20, 8, 1)), RIVER[1], 0.25) for y in (14, 66))
    minnow = fill("M-8,0Q0,-5 6,-1L11,-4V4L6,1Q0,5 -8,0Z", "#0c6870", 0.7)
    shoal = "".join(place(minnow, x, y, 0.8) for x, y in ((60, 44), (80, 54), (84, 36)))
    return (
        fill(loop.everywhere(), RIVER[0])
        + currents
        + loop.repeat(shoal + ripples(rng, loop.scatter(8, 36), 0.3, RIVER[2]))
    )


def river_top(loop):
    rng, (deep, middle, light) = loop.rng, RIVER
    crest = loop.wave(13, 3, 5)
    reeds = "".join(
        brush([(x, 16, 1.8), (x + lean / 3, -2, 1.4), (x + lean, -height, 0.3)], LEAVES[2])
        for x, lean, height in ((150, -7, 14), (154, 1, 24), (158, 9, 12))
    )
    water = fill(loop.band(crest, 60), deep) + fill(loop.band(crest, loop.wave(40, 6, 2)), middle)
    water += fill(loop.band(crest, loop.wave(22, 4, 4)), light, 0.7) + line(loop.trace(crest), "#f0fff0", 3.2)
    duckweed = "".join(spot(x, rng.uniform(17, 27), rng.uniform(3, 6), 1.8, MOSS[1]) for x in loop.spread(9, 0.5))
    return loop.repeat(reeds) + water + loop.repeat(duckweed + ripples(rng, [(x, 36) for x in loop.spread(3)], 0.4))
