"""The depths behind the caverns: the lake under the daylight shaft, and the old mine at the crystal heart."""

from math import sin, tau

from assetbuild.draw import blob, box, brush, clip, crescent, darken, fill, glow, line, linear, mix, place, polygon
from assetbuild.draw import spark, spot
from content.zones.caverns.crystals import cluster, prism
from content.zones.caverns.palette import CYAN
from content.zones.common import HEIGHT, WIDTH, haze, motes, ripples, sky, sunbeams, upright

LAKE_ROCK, LAKE_LIGHT = "#161c50", "#3c94c4"
HEART_ROCK, HEART_LIGHT = "#161444", "#5c58b4"


def _lit(shape, colour, light, shift=5):
    """A form whose edge catches the light; `shift` is negative when that comes from the right."""
    return fill(shape, colour) + clip(shape, crescent(shape, shift, 0, light, 0.4))


def _spire(rng, x, base, length, half):
    """The outline of a knobbly dripstone, which hangs when `length` is positive."""
    profile = ((-0.2, 1.5), (0, 1.1), (0.2, 0.72), (0.4, 0.6), (0.55, 0.4), (0.75, 0.3), (0.94, 0.13))
    widths = [(base + length * share, half * width * rng.uniform(0.88, 1.12)) for share, width in profile]
    return blob([(x - n, y) for y, n in widths] + [(x, base + length)] + [(x + n, y) for y, n in widths[::-1]])


def _pillar(rng, x, half, floor, colour, light):
    """Where a stalactite has met its stalagmite."""
    waist = rng.uniform(-540, -440)
    widths = [
        (y, half * (0.5 + abs((y - waist) / 210) ** 1.7) * rng.uniform(0.88, 1.12))
        for y in range(-HEIGHT, floor + 60, 36)
    ]
    shape = blob([(x - n, y) for y, n in widths] + [(x + n, y) for y, n in widths[::-1]])
    folds = "".join(
        line(f"M{x - n},{y}" + f"q{n / 4},{rng.uniform(18, 34)} {n / 2},0" * 4, light, 2, 0.16) for y, n in widths[::2]
    )
    return _lit(shape, colour, light, half * (0.25 if x > WIDTH / 2 else -0.25)) + clip(shape, folds)


def _vault(rng, roof, floor, size, colour, light):
    """One ring of the cave: a roof of stalactites and a floor of stalagmites, both closing in at the sides."""
    drawing = ""
    for x in range(0, WIDTH + size, size):
        aside = abs(2 * x / WIDTH - 1) ** 2
        shift, top, bottom = 4 if x > WIDTH / 2 else -4, roof + 110 * aside, floor - 40 * aside
        drawing += _lit(
            _spire(rng, x + rng.uniform(-9, 9), top, size * rng.uniform(0.8, 3), size * 0.55), colour, light, shift
        )
        if rng.random() < 0.25 + aside:
            drawing += _lit(
                _spire(rng, x, bottom, -size * rng.uniform(0.6, 1.8 + 2 * aside), size * 0.5), colour, light, shift
            )
    edge = [(x, abs(2 * x / WIDTH - 1) ** 2) for x in range(-40, WIDTH + 80, 40)]
    drawing += fill(
        polygon([(x, roof + 110 * aside + 6) for x, aside in edge] + [(WIDTH, -HEIGHT), (0, -HEIGHT)]), colour
    )
    return drawing + fill(polygon([(x, floor - 40 * aside) for x, aside in edge] + [(WIDTH, 0), (0, 0)]), colour)


def _ring(rng, rock, light, depth, roof, floor, size, pillars):
    colour = mix(rock, light, depth)
    drawing = "".join(_pillar(rng, x, size * 0.9, floor, colour, light) for x in pillars)
    return drawing + _vault(rng, roof, floor, size, colour, light)


def _far_crystals(rng, colour, opacity, *places):
    return place("".join(cluster(rng, *at, colour, 0, 0.6) for at in places), opacity=opacity)


def _roof_lights(rng, colour):
    return motes(rng, [(rng.uniform(0, WIDTH), rng.uniform(-950, -620)) for _ in range(90)], colour, 1.4)


def _island(rng):
    """A white tree that lives on the one shaft of daylight."""
    bark, leaves = "#a8dce8", "#b8f8e8"
    boughs = ("0,0,11 -5,-44,6 4,-86,4 -2,-120,1.4", "-4,-46,4 -34,-74,2.6 -58,-84,1", "2,-66,3.4 32,-90,2.4 56,-98,1")
    drawing = glow(0, -90, 170, "#c8fff0", 0.5) + "".join(brush(spine, bark) for spine in boughs)
    for x, y in ((-50, -90), (-20, -116), (16, -128), (50, -104), (0, -98)):
        for _ in range(26):
            drawing += spot(rng.gauss(x, 14), rng.gauss(y, 8), 6, 4, rng.choice((leaves, "#88e0d8", "#e0fff4")), 0.9)
    mound = polygon("-120,26 -84,8 -50,6 -24,-6 30,-6 62,8 96,12 124,26", 8)
    return drawing + fill(mound, linear("#80ccdc", "#2c68a4"))


def lake_far(rng):
    drawing = sky(-340, "#1c2c68", "#24508c", LAKE_LIGHT) + glow(860, -430, 520, "#78e0e8", 0.55)
    drawing += _ring(rng, LAKE_ROCK, LAKE_LIGHT, 0.78, -620, -352, 26, (330, 590, 1130, 1420))
    drawing += _far_crystals(rng, "#78dcf0", 0.55, (660, -346, 60), (1060, -346, 76), (480, -350, 44))
    drawing += fill(box(0, -346, WIDTH, 346), upright(-346, -120, "#50b8d8", "#2468a8", "#1c4488"))
    drawing += ripples(rng, [(rng.gauss(880, 170), rng.uniform(-340, -200)) for _ in range(70)], 0.4, "#c8fcff")
    drawing += place(_island(rng), 880, -358, 1.15)
    drawing += _ring(rng, LAKE_ROCK, LAKE_LIGHT, 0.45, -690, -250, 38, (450, 1290))
    drawing += _far_crystals(rng, "#58c0e8", 0.75, (400, -258, 130), (1220, -252, 104), (1350, -262, 70))
    drawing += sunbeams((640, 26), (690, 54), (770, 16), colour="#d8fff8", opacity=0.55, lean=170)
    drawing += _ring(rng, LAKE_ROCK, LAKE_LIGHT, 0.16, -790, -110, 54, (200, 1500))
    drawing += _vault(rng, -950, 60, 64, darken(LAKE_ROCK, 0.1), LAKE_LIGHT)
    return (
        drawing + _far_crystals(rng, "#4890d0", 0.7, (560, -110, 70), (1130, -110, 90)) + _roof_lights(rng, "#90f8e0")
    )


def _trestle(left, right, deck, floor, colour):
    drawing = line(f"M{left},{deck}H{right}", colour, 6) + line(f"M{left},{deck - 5}H{right}", colour, 4, dashes="1 9")
    for x in range(left, right, 56):
        drawing += line(f"M{x},{deck}V{floor}", colour, 5) + line(
            f"M{x},{deck}l56,52h-56l56,-52M{x},{deck + 52}l56,52h-56", colour, 2.2
        )
    return drawing + line(f"M{right},{deck}V{floor}", colour, 5)


def _train(x, y, colour):
    cart = (
        prism(-5, -22, 14, -15, CYAN, 0)
        + prism(6, -22, 11, 20, CYAN, 0)
        + fill(polygon("-17,-25 17,-25 12,-7 -12,-7", 2), colour)
    )
    return "".join(
        place(cart + spot(-8, -5, 4, 4, colour) + spot(8, -5, 4, 4, colour), x + 40 * index, y) for index in range(3)
    )


def heart_far(rng):
    drawing = sky(-340, "#181c50", "#30347c", HEART_LIGHT) + glow(840, -450, 520, "#e898e0", 0.6)
    drawing += _ring(rng, HEART_ROCK, HEART_LIGHT, 0.8, -660, -330, 26, (380, 560, 1150, 1380))
    beams = ((250, -280, 520, 32), (1450, -280, 560, -36), (1240, -300, 300, 14), (470, -300, 250, -16))
    drawing += place("".join(prism(*beam, "#9078d8", 0, 0.07) for beam in beams), opacity=0.5)
    drawing += place(cluster(rng, 840, -310, 270, "#d890e0", 0, 0.9), opacity=0.85) + glow(830, -450, 150, "#fff", 0.4)
    drawing += _far_crystals(rng, "#78b8f0", 0.7, (670, -310, 110), (1020, -310, 124))
    drawing += "".join(spark(*at, "#fff", 0.85) for at in ((806, -566, 20), (960, -470, 12), (716, -450, 10)))
    timber = mix(HEART_ROCK, HEART_LIGHT, 0.45)
    drawing += _trestle(0, 616, -430, -260, timber) + _trestle(1100, 1716, -470, -260, timber)
    drawing += _train(430, -436, timber) + _train(1130, -476, timber) + haze(-380, -270, HEART_LIGHT, 0.6)
    drawing += _ring(rng, HEART_ROCK, HEART_LIGHT, 0.42, -710, -262, 38, (290, 1400))
    drawing += _ring(rng, HEART_ROCK, HEART_LIGHT, 0.14, -800, -110, 54, (110, 1590))
    drawing += _vault(rng, -950, 60, 64, darken(HEART_ROCK, 0.1), HEART_LIGHT)
    return (
        drawing + _far_crystals(rng, "#8060c0", 0.7, (500, -110, 80), (1200, -110, 70)) + _roof_lights(rng, "#f0b0f0")
    )


def _shelves(loop, top, bottom, light):
    """Shelves of rock that step down into the dark."""
    drawing = ""
    for index, level in enumerate((-206, -150, -96, -42)):
        colour = mix(top, bottom, index / 3)
        edge = loop.teeth(loop.wave(level, 12, 5), -20, 22, lambda share: min(0.8, sin(tau / 2 * share), 2 - 2 * share))
        joints = "".join(line(f"M{x},{edge(x) + 4}l-4,22l5,30", bottom, 2, 0.35) for x in loop.spread(40, 0.5))
        drawing += (
            fill(loop.band(edge, 10), colour)
            + line(loop.trace(edge), light, 2.4, 0.4 - index * 0.1)
            + loop.repeat(joints)
        )
    return drawing


def _near(loop, rock, light, gem):
    rng, colour, drawing = loop.rng, mix(rock, light, 0.2), ""
    for middle in loop.spread(6):
        for offset, height in ((-38, 70), (44, 96), (0, 160)):
            drawing += _lit(
                _spire(rng, middle + offset, -196, -height * rng.uniform(0.6, 1.15), 14 + height * 0.1), colour, light
            )
    gems = "".join(cluster(rng, x, -206, rng.uniform(44, 84), gem, 0, 0.5) for x in loop.spread(7, 0.45))
    return loop.repeat(drawing + place(gems, opacity=0.7)) + _shelves(loop, colour, darken(rock, 0.3), light)


def lake_near(loop):
    return _near(loop, LAKE_ROCK, LAKE_LIGHT, "#3c90c8")


def heart_near(loop):
    return _near(loop, HEART_ROCK, HEART_LIGHT, "#5878c8")
