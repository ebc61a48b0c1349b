"""The glacier's body: a quilt of snow on faceted ice, grottoes, and black water."""

from assetbuild.draw import box, brush, ellipse, fill, line, linear, mix, place, polygon, polyline, rock, solid, spark
from assetbuild.draw import spot
from content.zones.glacier.palette import GROTTO, ICE, ICE_DARK, ICE_LIGHT, ICE_OUTLINE, SEA, SNOW, SNOW_OUTLINE


def _facets(loop, columns, rows, strength):
    """Triangles of light and shade on a shaken grid that wraps round."""
    rng, drawing = loop.rng, ""
    shakes = [[(rng.uniform(-0.33, 0.33), rng.uniform(-0.33, 0.33)) for _ in range(rows)] for _ in range(columns)]

    def corner(column, row):
        across, down = shakes[column % columns][row % rows]
        return (column + across) * loop.width / columns, (row + down) * loop.height / rows

    for column in range(columns):
        for row in range(rows):
            quad = [corner(column + across, row + down) for across, down in ((0, 0), (1, 0), (1, 1), (0, 1))]
            quad = quad[1:] + quad[:1] if rng.random() < 0.5 else quad
            for triangle in (quad[:3], quad[2:] + quad[:1]):
                tone = rng.choice((ICE[2], ICE_DARK))
                sheen = linear((tone, strength * rng.uniform(0.4, 1)), (tone, 0.02), towards=(0.6, 1))
                drawing += fill(polygon(triangle), sheen)
            drawing += line(polyline(quad[:2]), ICE_LIGHT, 1.3, strength * rng.uniform(0, 0.8))
    return loop.repeat(drawing)


def bubble(x, y, radius, opacity=0.4):
    skin = line(ellipse(x, y, radius), ICE_LIGHT, 1, opacity) + spot(x, y, radius, radius, ICE[2], opacity * 0.4)
    return skin + spot(x - radius * 0.35, y - radius * 0.35, radius * 0.28, radius * 0.28, "#fff", opacity * 1.6)


def icicle(x, y, length, half=4.5, outline=ICE_OUTLINE):
    """Round at the tip, so that it does not pass for a spike."""
    shape = polygon([(x - half, y), (x + half, y), (x + half * 0.3, y + length), (x - half * 0.3, y + length)], 3)
    shine = brush([(x - half * 0.4, y, 1.2), (x - 0.4, y + length * 0.75, 0.4)], "#fff", 0.9)
    return fill(shape, linear(ICE[2], ICE_LIGHT), outline=outline, width=1.3) + shine


def snowflake(x, y, radius, colour, width=1.6, opacity=1):
    arm = line(
        f"M0,0V{-radius}M{-radius * 0.24},{-radius * 0.82}L0,{-radius * 0.56}L{radius * 0.24},{-radius * 0.82}",
        colour,
        width,
    )
    return place("".join(place(arm, rotate=angle) for angle in range(0, 360, 60)), x, y, opacity=opacity)


def ice(loop):
    bubbles = "".join(bubble(x, y, loop.rng.uniform(1.6, 4), 0.3) for x, y in loop.scatter(22, 30))
    return fill(loop.everywhere(), ICE[0]) + _facets(loop, 7, 4, 0.36) + loop.repeat(bubbles)


def _point(share):
    return 1 - abs(2 * share - 1)


def snowfield(loop):
    rng, (shade, middle, light) = loop.rng, SNOW
    upper, lower = loop.teeth(50, 15, 8, _point), loop.teeth(70, 22, 5, _point)
    drawing = fill(loop.band(2, lower, 1), mix(ICE[0], ICE[1], 0.55)) + line(loop.trace(lower, 1), ICE[2], 1.4, 0.4)
    drawing += fill(loop.band(2, upper, 1), linear(ICE[2], ICE[1])) + line(loop.trace(upper, 1), ICE_LIGHT, 1.4, 0.6)
    gleams = "".join(line(f"M{x},42l-8,12M{x + 7},42l-4,6", "#fff", 2.2, 0.5) for x in loop.spread(3))
    hem = loop.teeth(loop.wave(19, 4, 3), 11, 8)
    icicles = "".join(icicle(x, hem(x) - 4, rng.uniform(14, 30), 4, ICE[0]) for x in loop.spread(9, 0.45))
    drawing += fill(loop.band(4, lambda x: hem(x - 3) + 8, 1), ICE_DARK, 0.3) + loop.repeat(gleams + icicles)
    drawing += fill(loop.band(-1, hem, 1), shade, outline=SNOW_OUTLINE, width=4.4) + fill(loop.band(-1, hem, 1), shade)
    drawing += fill(loop.band(-1, lambda x: hem(x + 3) - 6, 1), middle)
    drawing += fill(loop.band(-1, loop.wave(9, 4, 5)), light)
    frost = "".join(spot(x, rng.uniform(11, 17), rng.uniform(1.4, 3), 1.1, shade, 0.8) for x in loop.spread(14, 0.5))
    return drawing + loop.repeat(frost)


def cornice(_):
    """The snow bulges over the edge and drips."""
    shade, middle, light = SNOW
    edge = "M30,-1H8Q-8,-1 -8,15Q-8,32 6,33Q15,34 19,28Q24,31 28,28"
    tones = fill("M36,-1H8Q-8,-1 -8,14Q-6,26 5,26Q13,27 17,21Q28,24 36,14Z", middle)
    tones += fill("M42,-1H8Q-7,-1 -7,12Q2,16 12,11Q28,12 42,5Z", light)
    drips = icicle(-2, 26, 22, 4) + icicle(8, 30, 13, 3.5)
    return drips + line(edge, SNOW_OUTLINE, 4.4) + fill(edge + "L32,16Z", shade) + tones


def _chunk(rng, corners):
    return rock(rng, corners, mix(ICE[1], ICE[2], rng.uniform(0.1, 0.6)), 3, radius=3, width=1.8, outline=ICE_OUTLINE)


def cliff(loop):
    """Tall prisms, sheared off at a slant."""
    rng, prisms = loop.rng, ""
    joints = loop.spread(3, 0.2)
    for top, bottom in zip(joints, joints[1:] + [joints[0] + loop.height]):
        left, right = rng.uniform(-4, -1), rng.uniform(15, 22)
        shape = polygon([(left, top + 4), (right, top - 6), (right - 3, bottom - 7), (left + 1, bottom + 2)], 3)
        face = fill(box(10, top - 10, 20, 120), ICE[0], 0.45)
        face += brush([(left + 6, top + 12, 2), (left + 6, top + 40, 0.6)], "#fff", 0.85)
        prisms += solid(shape, mix(ICE[1], ICE[2], rng.uniform(0.5, 0.9)), 2, face, 1.2, "#2860a8")
    backing = fill(loop.band(-2, 26), linear(ICE_DARK, (ICE_DARK, 0), towards=(1, 0)))
    return line(loop.trace(-2.5), ICE_OUTLINE, 6) + backing + loop.repeat(prisms)


def underside(loop):
    rng, hem = loop.rng, loop.teeth(1, 5, 6, _point)
    icicles = "".join(icicle(x, 0, rng.uniform(9, 18)) for x in loop.spread(8, 0.45))
    rime = fill(loop.band(loop.teeth(-6, -9, 7, _point), hem, 1), linear(ICE[1], ICE[2]))
    return loop.repeat(icicles) + rime + line(loop.trace(hem, 1), ICE_OUTLINE, 2.8)


def heel(rng):
    return _chunk(rng, "-5,-16 10,-21 24,-10 22,4 4,7 -5,0")


def nook(_):
    drift = "M-22,0Q-8,-2 -3,-13Q8,-16 14,-6Q28,0 28,14Q26,28 12,26Q2,26 -4,18"
    shading = fill("M28,12Q26,28 12,26Q2,26 -4,18Q16,24 28,12Z", SNOW[0])
    return (
        line(drift[: drift.rindex("Q")], SNOW_OUTLINE, 4) + fill(drift + "L-22,8Z", linear(SNOW[2], SNOW[1])) + shading
    )


def ice_block(rng):
    """Clear ice, bevelled, round a frozen snowflake."""
    marks = fill(polygon("0,0 52,0 43,9 9,9 9,43 0,52"), "#fff", 0.45)
    marks += fill(polygon("52,52 0,52 9,43 43,43 43,9 52,0"), ICE[0], 0.5)
    marks += place(snowflake(0, 0, 13, "#fff", 2, 0.85), 26, 26, rotate=rng.choice((0, 15, 30)))
    marks += spark(rng.uniform(9, 16), 9, 6)
    return solid(box(2, 2, 48, 48, 5), "#5cc8e8", 2, marks, 2, ICE_OUTLINE)


def grotto(loop):
    return fill(loop.everywhere(), GROTTO) + _facets(loop, 6, 2, 0.15)


def grotto_rim(loop):
    hem = loop.teeth(-1, -7, 7, _point)
    rim = fill(loop.band(hem, loop.teeth(5, 9, 9, _point), 1), "#4860a4")
    return rim + line(loop.trace(hem, 1), "#222c64", 2)


def black_water(loop):
    currents = "".join(fill(loop.band(loop.wave(y, 5, 2), loop.wave(y + 16, 6, 3)), SEA[1], 0.35) for y in (16, 68))
    bubbles = "".join(bubble(x, y, loop.rng.uniform(1.5, 3.4), 0.25) for x, y in loop.scatter(7, 28))
    return fill(loop.everywhere(), SEA[0]) + currents + loop.repeat(bubbles)


def black_water_top(loop):
    rng, (deep, middle, light) = loop.rng, SEA
    crest = loop.teeth(11, 5, 5)
    drawing = fill(loop.band(crest, 60, 1), deep) + fill(loop.band(crest, loop.wave(42, 5, 3), 1), middle)
    drawing += fill(loop.band(crest, loop.wave(23, 3, 4), 1), light) + line(loop.trace(crest, 1), ICE_LIGHT, 3)
    shard = fill(polygon("-9,3 9,3 3,15 -4,12", 2), ICE[2], 0.5)
    shard += solid(polygon("-10,3 -3,-9 3,-4 6,-6 10,3", 2), ICE_LIGHT, 2, width=1, outline=ICE[0])
    slush = "".join(place(shard, x, 14, rng.uniform(0.6, 1.1), rng.uniform(-14, 14)) for x in loop.spread(3))
    return drawing + loop.repeat(slush)
