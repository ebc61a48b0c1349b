"""The night wood's floor: moonlit moss on fallen leaves, banks woven of roots, and black ponds."""

from math import sin, tau

from assetbuild.draw import box, brush, curve, darken, ellipse, fill, leaf, lighten, limb, line, linear, mix, place
from assetbuild.draw import polar, puff, solid, spark, spot, stone
from content.zones.common import grit, motes, ripples
from content.zones.night_wood.palette import FALLEN_LEAVES, FIREFLY, MIDNIGHT, MOONLIGHT, MOSS, MOSS_OUTLINE, PEAT
from content.zones.night_wood.palette import POND, ROOTS


def root(spine, colour=ROOTS[1], outline=1.4):
    return solid(limb(spine), colour, 3, width=outline, outline=MIDNIGHT, rim=0.25)


def _runner(loop, middle, girth, colour, outline=3):
    """An endless root along the edge `middle`, swelling and thinning as it goes."""
    radius = loop.wave(girth, girth * 0.35, 3)

    def at(share):
        return lambda along: middle(along) + share * radius(along)

    drawing = fill(loop.band(at(-1), at(1)), colour, outline=MIDNIGHT, width=outline)
    drawing += fill(loop.band(at(0.4), at(1)), MIDNIGHT, 0.28)
    drawing += fill(loop.band(at(-0.8), at(-0.45)), lighten(colour, 0.4), 0.3)
    return drawing + line(loop.trace(at(0)), MIDNIGHT, 1.1, 0.35, "26 12 6 8")


def _braid(loop, level, swing, turns, girth, colours):
    """Roots that wind round one another."""
    strands = [
        lambda along, lag=index / len(colours): level + swing * sin(tau * (turns * along / loop.length + lag))
        for index in range(len(colours))
    ]
    return "".join(_runner(loop, strand, girth, colour) for strand, colour in zip(strands, colours))


def peat(loop):
    rng, rootlets = loop.rng, ""
    for x, y in loop.scatter(26, 56):
        lean = rng.uniform(-34, 34)
        rootlets += brush(
            [(x, y, 3), (x + lean, y + 16, 2.2), (x + lean * 0.7, y + 36, 1.4), (x + lean * 1.5, y + 52, 0.3)],
            ROOTS[0],
            0.6,
        )
    stones = "".join(stone(rng, x, y, 9, 6, "#343c68", outline=MIDNIGHT) for x, y in loop.scatter(12, 80))
    drawing = fill(loop.everywhere(), PEAT) + loop.repeat(rootlets + stones + grit(rng, loop.scatter(120), ROOTS, 0.4))
    runners = ((30, 46, 3, 5), (130, 50, 2, 6), (226, 44, 3, 5), (80, 40, 2, 11), (240, 50, 2, 13))
    for level, swing, bumps, girth in runners:
        colour = mix(PEAT, ROOTS[0], min(1, girth / 11))
        runner = _runner(loop, loop.wave(level, swing, bumps), girth, colour, 1.6)
        drawing += "".join(place(runner, 0, y) for y in (-loop.height, 0, loop.height))
    return drawing


def mossy_bank(loop):
    rng = loop.rng
    drawing = fill(loop.band(2, loop.wave(62, 4, 3)), PEAT)
    tendrils = "".join(
        root([(x, 50, 5), (x + lean, 68, 3.6), (x + lean * 0.4, 84, 2), (x + lean * 1.3, 98, 0.5)], ROOTS[0], 1)
        for x, lean in zip(loop.spread(4), (12, -14, 9, -10))
    )
    drawing += loop.repeat(tendrils) + _braid(loop, 52, 9, 2, 7.5, (ROOTS[0], ROOTS[1]))
    litter = "".join(
        leaf(x, rng.uniform(14, 20), rng.uniform(19, 27), rng.uniform(45, 135), rng.choice(FALLEN_LEAVES), 1.1)
        for x in loop.spread(26, 0.5)
    )
    return drawing + fill(loop.band(10, 50), linear(MIDNIGHT, (MIDNIGHT, 0))) + loop.repeat(litter) + _moss(loop)


def _moss(loop):
    rng, (dark, middle, light) = loop.rng, MOSS
    hem = loop.teeth(loop.teeth(9, 11, 5), 4, 28)
    spores = "".join(
        line(f"M{x},0q-1,-6 2,{-height}", middle, 1.2) + spot(x + 2, -height, 1.8, 1.8, light)
        for x, height in ((x + step * 5, rng.uniform(6, 13)) for x in loop.spread(4, 0.45) for step in range(3))
    )
    return (
        loop.repeat(spores)
        + fill(loop.band(-1, hem, 1), dark, outline=MOSS_OUTLINE, width=4.4)
        + fill(loop.band(-1, hem, 1), dark)
        + fill(loop.band(-1, lambda x: hem(x + 3) * 0.66, 1), middle)
        + fill(loop.band(-1, loop.teeth(2.5, 3, 24), 1), light)
        + loop.repeat(grit(rng, [(x, rng.uniform(7, 12)) for x in loop.spread(24)], [light], 0.5))
    )


def brow(_):
    dark, middle, light = MOSS
    edge = "M28,-1H7Q-7,-1 -7,12Q-10,19 -6,23Q-8,33 0,33Q5,38 10,31Q18,32 18,23Q24,24 27,17"
    tones = fill("M32,-1H7Q-7,-1 -7,12Q-7,21 -1,20Q4,26 9,19Q16,21 18,13Q28,16 32,8Z", middle)
    tones += fill("M38,-1H7Q-5,-1 -6,9Q-1,11 2,5Q8,9 13,4Q20,8 26,4Q34,6 38,2Z", light)
    return line(edge, MOSS_OUTLINE, 4.4) + fill(edge + "Z", dark) + tones


def cliff(loop):
    shade = fill(loop.band(0, 26), linear(MIDNIGHT, (MIDNIGHT, 0), towards=(1, 0)))
    bank = fill(loop.band(-2, 12), ROOTS[0], outline=MIDNIGHT) + _braid(loop, 8, 7, 2, 7, (ROOTS[1], ROOTS[2]))
    lichen = "".join(spot(x, y, 4, 2.6, MOSS[1], 0.8) for x, y in ((3, 82), (6, 88), (13, 132), (2, 186)))
    return shade + bank + lichen


def underside(loop):
    wisps = "".join(root([(x, 0, 3), (x + 5, 9, 2), (x, 18, 0.5)], outline=1) for x in loop.spread(4))
    bank = fill(loop.band(-10, 2), ROOTS[0], outline=MIDNIGHT)
    return loop.repeat(wisps) + bank + _braid(loop, -4, 5, 2, 5.5, (ROOTS[1], mix(*ROOTS[1:], 0.6)))


def _burl(x, y, radius):
    whorl = curve([polar(turn * radius / 800, turn, x, y) for turn in range(0, 640, 40)])
    return solid(ellipse(x, y, radius), ROOTS[2], 4, line(whorl, ROOTS[0], 1.6), 1.6, MIDNIGHT, 0.3)


def heel(_):
    return _burl(8, -6, 15)


def nook(_):
    cushion = solid(puff("-12,8 -8,-3 4,-8 18,-4 28,6 22,19 8,21 -4,18"), MOSS[1], 4, width=1.8, outline=MOSS_OUTLINE)
    return cushion + spot(3, -1, 5, 2.4, MOSS[2], 0.8)


def thicket(loop):
    """The back wall: the grain inside a hollow tree."""
    rng, grain = loop.rng, ""
    for x in loop.spread(16):
        y, length = rng.uniform(0, loop.height), rng.uniform(120, 190)
        spine = [(x, y, 0.5), (x + rng.uniform(-8, 8), y + length / 2, rng.uniform(3, 6)), (x, y + length, 0.5)]
        grain += place(brush(spine, "#34406c", 0.5), 7) + brush(spine, MIDNIGHT, 0.55)
    knots = "".join(
        spot(x, y, 11, 20, "#222c54") + line(ellipse(x, y, 10, 19) + ellipse(x, y, 4, 9), MIDNIGHT, 2, 0.6)
        for x, y in loop.scatter(2, 130)
    )
    return fill(loop.everywhere(), "#161e40") + loop.repeat(grain) + loop.repeat(knots)


def thicket_rim(loop):
    return _braid(loop, 0, 3, 2, 4, ("#283058", "#343c68"))


def pond(loop):
    rng = loop.rng
    currents = "".join(fill(loop.band(loop.wave(y, 5, 2), loop.wave(y + 20, 6, 3)), POND[1], 0.3) for y in (12, 64))
    glints = ripples(rng, loop.scatter(9, 32), 0.5, POND[2]) + spark(60, 44, 4, MOONLIGHT, 0.5)
    return fill(loop.everywhere(), POND[0]) + currents + loop.repeat(glints)


def pond_top(loop):
    rng, (deep, middle, light) = loop.rng, POND
    level = loop.wave(14, 1.5, 4)
    reeds = "".join(
        line(f"M{x},16Q{x},0 {x + lean},{top}", MOSS[0], 1.8) + spot(x + lean, top, 2.6, 7, ROOTS[2])
        for x, lean, top in ((146, -4, -16), (153, 3, -26), (160, 7, -8))
    )
    return (
        fill(loop.band(-30, 16), linear((light, 0), (MOONLIGHT, 0.34)))
        + loop.repeat(reeds + motes(rng, [(56, -12)], FIREFLY))
        + fill(loop.band(level, 56), linear(light, middle, deep, deep))
        + line(loop.trace(level), MOONLIGHT, 2.6)
        + loop.repeat(ripples(rng, [(x, rng.uniform(21, 40)) for x in loop.spread(7)], 0.6, MOONLIGHT))
    )


def log_end(rng):
    """A squared timber, seen from its sawn end."""
    wood, x, y = "#c4ac90", rng.uniform(23, 29), rng.uniform(24, 29)
    rings = "".join(line(ellipse(x, y, radius), darken(wood, 0.4), 1.3, 0.7) for radius in (3, 8, 13, 18, 23))
    split = place(fill("M0,0L24,-2V3Z", ROOTS[0]), x, y, rotate=rng.uniform(0, 360))
    face = solid(box(7, 7, 38, 38, 11), wood, 2, rings + split, 1, ROOTS[0])
    return solid(box(2, 2, 48, 48, 8), "#846468", 4, width=2, outline=MIDNIGHT) + face
