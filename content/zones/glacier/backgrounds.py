"""Beyond the glacier: a rose dawn on the great horn, and the ice palace under the northern lights."""

from math import sin

from assetbuild.draw import blur, box, brush, clip, cloud, ellipse, fill, glow, line, linear, mix, place, polygon, spark
from assetbuild.draw import spot
from content.zones.common import HEIGHT, WIDTH, sky, stars, upright
from content.zones.glacier.props import fir_tree

SHORE = -318


def _peak(rng, x, reach, height, lit, shade, haze):
    """A horn of rock and snow, split by a zigzag ridge into a lit face and a shaded one."""

    def shape(*corners):
        return polygon([(x + across * reach, SHORE - up * height) for across, up in corners], 3)

    left, right = rng.uniform(0.42, 0.58), rng.uniform(0.45, 0.62)
    body = shape(
        (-1, 0),
        (-0.56, left),
        (-0.42, left - 0.04),
        (-0.2, 0.76),
        (0, 1),
        (0.1, 0.93),
        (0.3, right),
        (0.44, right + 0.05),
        (1, 0),
    )
    faces = fill(
        shape((0, 1.1), (-0.03, 0.78), (0.07, 0.62), (-0.06, 0.42), (0.1, 0.24), (0, 0), (1, 0), (1, 1)), shade
    )
    faces += fill(shape((-0.56, left), (-0.5, 0.3), (-0.58, 0.08), (-0.3, 0.3), (-0.42, left)), shade, 0.6)
    faces += fill(shape((-0.2, 0.76), (-0.22, 0.55), (-0.3, 0.4), (-0.13, 0.56)), shade, 0.55)
    faces += fill(shape((0.44, right + 0.05), (0.3, right), (0.24, 0.3), (0.36, 0.38), (0.46, 0.2)), lit, 0.4)
    mist = fill(body, linear((haze, 0), (haze, 0.1), (haze, 0.9)))
    return fill(body, lit) + clip(body, faces) + mist


def _ice_shelf(rng, left, right, height, lit, shade):
    """The glacier's front, where it breaks off into the fjord; too ragged to be taken for a ledge."""
    drawing, x = "", left
    while x < right:
        width, taper = rng.uniform(22, 50), min(1, 0.3 + min(x - left, right - x) / 130)
        top, foot = SHORE - height * rng.uniform(0.65, 1.25) * taper, SHORE + rng.uniform(3, 9)
        crest = (x + width * rng.uniform(0.3, 0.7), top)
        flank = [crest, (x + width + 3, top + rng.uniform(6, 14)), (x + width + 5, foot)]
        drawing += fill(polygon([(x - 3, foot), (x, top + 10)] + flank, 3), linear(lit, mix(lit, shade, 0.7)))
        drawing += fill(polygon(flank + [(x + width * 0.7, foot)], 3), shade, 0.55)
        x += width
    return drawing


def _fjord(rng, water, lit, shade):
    drawing = fill(box(0, SHORE, WIDTH, -SHORE), upright(SHORE, -120, *water))
    for _ in range(70):
        x, y, half = rng.uniform(0, WIDTH), rng.uniform(SHORE + 8, -10), rng.uniform(16, 56)
        drawing += brush([(x - half, y, 0.2), (x, y, 1.5), (x + half, y, 0.2)], lit, 0.4)
    berg = fill(polygon("-40,0 -24,-22 -12,-18 2,-44 22,-20 30,-22 44,0", 2), lit)
    berg += fill(polygon("2,-44 22,-20 30,-22 44,0 6,0 10,-16"), shade) + fill(polygon("-40,1 44,1 4,22"), lit, 0.25)
    for index in range(9):
        drawing += place(berg, 90 + index * 190 + rng.uniform(-50, 50), rng.uniform(-296, -230), rng.uniform(0.4, 1))
    return drawing


def _snowfall(rng):
    flakes = [(rng.uniform(0, WIDTH), rng.uniform(-HEIGHT, 0), rng.uniform(0.8, 2.1)) for _ in range(150)]
    return "".join(spot(x, y, size, size, "#fff", rng.uniform(0.3, 0.7)) for x, y, size in flakes)


def dawn_far(rng):
    drawing = sky(SHORE, "#5878cc", "#8494dc", "#c4a4dc", "#f8b4c8", "#ffdcc4") + glow(440, -450, 420, "#ffe8cc", 0.85)
    drawing += line(ellipse(440, -470, 150), "#fff", 7, 0.14) + glow(440, -470, 110, "#fffbe8", 1)
    drawing += spot(440, -470, 38, 38, "#fffcf0") + glow(290, -470, 26, "#fff", 0.6) + glow(590, -470, 26, "#fff", 0.6)
    for x, y, scale in ((700, -610, 0.8), (1330, -640, 1.1), (250, -660, 0.9), (900, -820, 1.2), (1560, -540, 0.7)):
        drawing += place(cloud(0, 0, 1, "#ffdce0", "#e4acd0"), x, y, (scale * 1.4, scale * 0.5), opacity=0.75)
    for x, reach, height in ((60, 260, 230), (300, 200, 120), (640, 220, 170), (1290, 240, 230), (1600, 260, 260)):
        drawing += _peak(rng, x, reach, height, "#f4ccdc", "#bca8dc", "#ecc8dc")
    for x, reach, height in ((790, 200, 200), (1420, 220, 170), (1020, 320, 350)):
        drawing += _peak(rng, x, reach, height, "#ffdce0", "#9890d4", "#d4c4e8")
    drawing += _fjord(rng, ("#e8cce0", "#9cbce4", "#7ca4dc"), "#ecf0fc", "#a8c0ec")
    drawing += _ice_shelf(rng, 620, 1760, 62, "#d8e4f8", "#9cb4e4") + _ice_shelf(
        rng, -120, 330, 46, "#d8e8f8", "#9cbce4"
    )
    return drawing + _snowfall(rng)


def _aurora(level, swing, phase, foot, crown):
    rays = ""
    for x in range(-20, WIDTH + 20, 7):
        y = level + swing * sin(x / 210 + phase) + swing * 0.35 * sin(x / 67 + 2 * phase)
        height, strength = 150 + 40 * sin(x / 31) + 24 * sin(x / 9), 0.5 + 0.25 * sin(x / 130 + phase)
        rays += fill(
            box(x, y - height, 7, height), linear((crown, 0), (crown, 0.4), (foot, 0.9, 0.92), (foot, 0)), strength
        )
    return blur(rays, 3)


def _palace():
    drawing = glow(0, -110, 250, "#a0f0f0", 0.4)
    for x, half, height in (
        (-132, 15, 104),
        (134, 16, 118),
        (-48, 18, 206),
        (52, 18, 190),
        (-92, 20, 146),
        (94, 20, 140),
        (0, 30, 272),
    ):
        eaves = half * 3.2 - height
        drawing += fill(box(x - half, eaves, 2 * half, -eaves), linear("#a4d8f0", "#6c9cd4"))
        drawing += fill(box(x + half * 0.25, eaves, half * 0.75, -eaves), "#5070bc", 0.5)
        drawing += fill(
            polygon([(x - half - 5, eaves), (x, -height - 12), (x + half + 5, eaves), (x, eaves + 7)]), "#ccf4fc"
        )
        drawing += fill(polygon([(x + 2, eaves + 7), (x, -height - 12), (x + half + 5, eaves)]), "#84b0e0")
        drawing += fill(f"M{x - 7},{eaves + 36}v-13l5,-8l5,8v13Z", "#ffe0e8")
    return drawing + fill("M-15,0V-38L0,-62L15,-38V0Z", "#ffd8e4") + spark(0, -290, 18)


def aurora_far(rng):
    drawing = sky(SHORE, "#1c2460", "#28347c", "#3c509c", "#6878bc", "#c49ccc") + stars(rng, 240, -420)
    drawing += _aurora(-740, 50, 3.4, "#70d8f0", "#b070e0") + _aurora(-540, 54, 0.6, "#70f8c8", "#e880d0")
    for x, reach, height in ((80, 280, 220), (700, 220, 130), (400, 270, 240), (1330, 220, 150), (1570, 280, 250)):
        drawing += _peak(rng, x, reach, height, "#94b0e0", "#5464b0", "#8c8cc8")
    drawing += _fjord(rng, ("#8c94cc", "#4c80b0", "#3c5c9c"), "#a4d4ec", "#6488c8")
    return drawing + place(_palace(), 1040, SHORE - 20) + _ice_shelf(rng, 700, 1400, 50, "#94c4e8", "#5880c4")


def _crevasses(loop, top, depths):
    """Ranks of broken ice that darken downwards, so that pits look deep."""
    drawing = ""
    for level, share in ((-150, 0.25), (-92, 0.6), (-34, 0.95)):
        tone, crest = mix(top, depths, share), loop.teeth(level, -34, 30, lambda along: 1 - abs(2 * along - 1) ** 1.2)
        drawing += fill(loop.band(crest, 10, 2), mix(tone, "#fff", 0.16))
        drawing += fill(loop.band(lambda x: max(crest(x), crest(x - 12)), 10, 2), tone)
    return drawing


def _snowy_slopes(loop, snow, needles, depths, groves):
    rng, (shade, light) = loop.rng, snow
    ridge, tree = loop.wave(-238, 26, 4), fir_tree(4, needles, snow, needles[0])
    drawing = fill(loop.band(ridge, 10), upright(-270, -170, mix(light, shade, 0.45), shade))
    drawing += fill(loop.band(ridge, lambda x: ridge(x + 20) + 9), light, 0.7)
    firs = ""
    for middle in loop.spread(groves):
        for offset, scale in rng.sample(((-74, 0.4), (-40, 0.58), (44, 0.55), (80, 0.42)), 3) + [(0, 0.8)]:
            x = middle + offset
            firs += place(tree, x, ridge(x) + 14 + scale * 26, scale * rng.uniform(0.85, 1.2))
    return drawing + loop.repeat(firs) + _crevasses(loop, shade, depths)


def dawn_near(loop):
    return _snowy_slopes(loop, ("#a4b0e4", "#ece0f4"), ("#7490c0", "#84a8cc"), "#5468b4", 6)


def aurora_near(loop):
    return _snowy_slopes(loop, ("#6478bc", "#9cbce4"), ("#3c548c", "#486c9c"), "#283474", 4)
