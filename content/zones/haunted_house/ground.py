"""The fabric of the house: a green carpet over carved beams, crooked cellars, wallpaper and ooze."""

from assetbuild.draw import box, brush, ellipse, fill, glow, inset, line, linear, mirrored, mix, place, polygon, solid
from assetbuild.draw import spot
from content.zones.haunted_house.palette import CARPET, CARPET_OUTLINE, MASONRY, MORTAR, OAK, OOZE, OUTLINE
from content.zones.haunted_house.palette import TRIM, WALLPAPER

COURSE = 39
MOTIF = 52  # px between the repeats of carving and of wallpaper


def cellar(loop):
    """Courses of stone that have sagged out of true."""
    rng, stones = loop.rng, ""
    beds = [loop.wave(0, 6, 2) for _ in range(loop.height // COURSE)]
    for row, upper in enumerate(beds):
        lower, joints = beds[(row + 1) % len(beds)], [(x, rng.uniform(-4, 4)) for x in loop.spread(7, 0.28)]
        joints = [(x + row % 2 * 37, lean) for x, lean in joints]
        ends = joints[1:] + [(joints[0][0] + loop.width, joints[0][1])]
        for (left, lean), (right, next_lean) in zip(joints, ends):
            top, bottom = row * COURSE + 2, (row + 1) * COURSE - 2
            corners = [(left + lean + 2, top + upper(left)), (right + next_lean - 2, top + upper(right))]
            corners += [(right - next_lean - 2, bottom + lower(right)), (left - lean + 2, bottom + lower(left))]
            shape, tone = polygon(corners, 7), mix(
                MASONRY, rng.choice((MORTAR, "#80487c", "#585088")), rng.random() * 0.7
            )
            stones += place(fill(shape, mix(tone, TRIM, 0.2)), 0, -1.5) + fill(
                shape, linear(tone, mix(tone, MORTAR, 0.3))
            )
    pits = "".join(spot(x, y, rng.uniform(1.5, 3.5), 1.4, MORTAR, 0.6) for x, y in loop.scatter(70))
    return fill(loop.everywhere(), MORTAR) + loop.repeat(stones + pits)


def _frieze(loop):
    """A beam carved with pointed arches, which ends in a row of drops."""
    dark, middle, light = OAK
    arch = inset("M-8,55V43Q-8,36 0,32Q8,36 8,43V55Z", dark, 3, OUTLINE) + line("M9.5,43V56H-7", light, 1.2, 0.7)
    drop = solid("M-7,62H7Q7,69 3,71Q5,76 0,80Q-5,76 -3,71Q-7,69 -7,62Z", middle, 2, width=1.3, outline=OUTLINE)
    drawing = fill(loop.band(60, 88), linear((OUTLINE, 0.6), (OUTLINE, 0))) + fill(loop.band(2, 62), middle)
    carving = "".join(place(arch, x + 13) for x in range(0, loop.width, MOTIF // 2))
    carving += "".join(place(drop, x + 26) for x in range(0, loop.width, MOTIF))
    moulding = fill(loop.band(59, 66), linear(light, middle), outline=OUTLINE, width=1.6)
    return drawing + loop.repeat(carving) + moulding


def carpet(loop):
    rng, (dark, middle, light) = loop.rng, CARPET
    hem = loop.wave(21, 1.5, 4)
    threads = [x for x in range(0, loop.width, 4) if rng.random() < 0.85]
    tassels = "".join(line(f"M{x},20l{rng.uniform(-1.5, 1.5)},{rng.uniform(6, 10)}", "#c4e0b8", 1.8) for x in threads)
    weave = "".join(
        fill(f"M{x},12l6,-4l6,4l-6,4Z", dark) + spot(x + 19, 12, 1.8, 1.8, light) for x in range(0, loop.width, 26)
    )
    drawing = _frieze(loop) + fill(loop.band(4, 32), OUTLINE, 0.45) + loop.repeat(tassels)
    drawing += fill(loop.band(-1, hem), dark, outline=CARPET_OUTLINE, width=4.4) + fill(loop.band(-1, hem), dark)
    return drawing + fill(loop.band(-1, 18), middle) + fill(loop.band(-1, 4), light) + loop.repeat(weave)


def brow(_):
    """The carpet's end hangs over the edge, with a tassel."""
    dark, middle, light = CARPET
    flap = "M20,-1H2Q-6,-1 -6,8V34L6,42L18,34V21"
    drawing = solid(
        "M6,42Q0,50 1,58H11Q12,50 6,42Z", "#c4e0b8", 1, line("M4,51v7M8,51v7", dark, 1), 1.2, CARPET_OUTLINE
    )
    drawing += (
        line(flap, CARPET_OUTLINE, 4.4)
        + fill(flap + "Z", dark)
        + fill("M22,-1H2Q-6,-1 -6,8V30L6,37L15,31V18H22Z", middle)
    )
    return drawing + fill("M26,-1H2Q-6,-1 -6,9Q-3,4 4,4H26Z", light) + fill("M5,13l5,8l-5,8l-5,-8Z", dark)


def _quoin(x, y, width, height, colour=TRIM):
    return solid(box(x, y, width, height, 4), mix(colour, MASONRY, 0.3), 3, width=1.8, outline=OUTLINE)


def quoins(loop):
    """Corner stones, long and short by turns."""
    rng, stones = loop.rng, ""
    for index in range(6):
        colour, height = mix(TRIM, MASONRY, rng.uniform(0, 0.3)), loop.height / 6
        stone = _quoin(rng.uniform(-4, -2), 1.5, 26 if index % 2 else 17, height - 3, colour)
        stones += place(stone, 0, index * height, rotate=rng.uniform(-2.5, 2.5))
    return fill(loop.band(-2, 10), OUTLINE) + loop.repeat(stones)


def joist(loop):
    dark, middle, light = OAK
    ends = "".join(
        solid(box(x + 18, -4, 16, 12, 3), middle, 2, width=1.5, outline=OUTLINE) for x in range(0, loop.width, MOTIF)
    )
    grain = "".join(brush([(x - 20, -5, 0.3), (x, -7, 1.2), (x + 20, -6, 0.3)], dark) for x in loop.spread(4))
    return fill(loop.band(-13, 1), linear(light, middle), outline=OUTLINE, width=2.6) + loop.repeat(grain + ends)


def heel(_):
    return _quoin(-5, -19, 27, 24) + line("M8,-7a2,2 0 1 1 3,2a5.5,5.5 0 1 1 4,-8", MORTAR, 1.6)


def nook(_):
    return _quoin(-4, -6, 30, 32) + inset(polygon("11,1 18,10 11,19 4,10"), MORTAR, 2, OUTLINE)


def panelled_block(rng):
    """Carved oak in a frame as green as the carpet, with a bat or a moon."""
    moon = "M29,15A11,11 0 1 0 36,31A9.5,9.5 0 0 1 29,15Z"
    bat = "M26,23l2,-4l2,5q6,-6 11,0q-4,1 -4,6q-4,-2 -6,2q-3,-1 -5,4Z"
    emblem = rng.choice((fill(moon, CARPET[2]), mirrored(fill(bat, CARPET[2]), 26)))
    marks = inset(box(8, 8, 36, 36, 11), OAK[1], 4, OUTLINE, CARPET_OUTLINE) + place(emblem, opacity=0.85)
    return solid(box(2, 2, 48, 48, 4), CARPET[1], 3, marks, 2, CARPET_OUTLINE)


def wallpaper(loop):
    lily = mirrored(fill("M0,-17Q7,-8 2,1Q8,-9 13,-3Q14,3 9,3Q8,0 3,5Q7,9 6,12Q2,11 0,17Z", "#34505c"))
    pattern = ""
    for column in range(loop.width // MOTIF):
        pattern += line(f"M{column * MOTIF},0v{loop.height}", "#2c404c", 5)
        pattern += "".join(place(lily, (column + 0.5) * MOTIF, y + column % 2 * MOTIF) for y in (26, 26 + 2 * MOTIF))
    damp = "".join(glow(x, y, 46, OUTLINE, 0.25) for x, y in loop.scatter(4, 90))
    return fill(loop.everywhere(), WALLPAPER) + loop.repeat(pattern) + loop.repeat(damp)


def picture_rail(loop):
    return fill(loop.band(-3, 7), OAK[0], outline=OUTLINE, width=2) + line(loop.trace(0), OAK[1], 1.6)


def _blister(x, y, radius, opacity):
    ring = line(ellipse(x, y, radius), OOZE[2], 1.3, opacity) + spot(x, y, radius, radius, OOZE[2], opacity * 0.3)
    return ring + spot(x - radius * 0.3, y - radius * 0.35, radius * 0.25, radius * 0.25, "#fff", opacity)


def ooze(loop):
    swirls = "".join(fill(loop.band(loop.wave(y, 9, 2), loop.wave(y + 18, 9, 3)), OOZE[1], 0.3) for y in (16, 68))
    blisters = "".join(_blister(x, y, loop.rng.uniform(2, 6), 0.4) for x, y in loop.scatter(9, 30))
    return fill(loop.everywhere(), OOZE[0]) + swirls + loop.repeat(blisters)


def ooze_top(loop):
    rng, (deep, middle, light) = loop.rng, OOZE
    crest = loop.teeth(15, -5, 6)
    drawing = fill(loop.band(-44, 20), linear((light, 0), (light, 0.3))) + fill(loop.band(crest, 60, 1), deep)
    drawing += fill(loop.band(crest, loop.teeth(34, 11, 5), 1), middle) + fill(
        loop.band(crest, loop.teeth(19, 9, 9), 1), light
    )
    blisters = "".join(_blister(x, rng.uniform(-24, 8), rng.uniform(3, 7), 0.85) for x in loop.spread(4))
    return drawing + line(loop.trace(crest, 1), "#ffe0f8", 2.4) + loop.repeat(blisters)
