"""The country behind the ruins: the aqueduct to the domed city, and the great orrery under a clearing storm."""

from dataclasses import dataclass

from assetbuild.draw import box, brush, clip, cloud, ellipse, fill, foliage, glow, hill, line, linear, mirrored, mix
from assetbuild.draw import place, polar, polygon, spot
from content.zones.common import WIDTH, birds, haze, sky, stars, sunbeams, upright


@dataclass(frozen=True)
class Stonework:
    """The colours of buildings at one depth: the farther, the paler."""

    lit: str
    shade: str
    hollow: str
    copper: str
    leaves: tuple


NOON_FAR = Stonework("#e0dcc0", "#acb8b0", "#88a4ac", "#68b8a8", ("#8cb4a8", "#9cc0ac", "#b4d0b4"))
NOON_NEAR = Stonework("#b4b89c", "#8c9c94", "#809898", "#68ac9c", ("#64948c", "#78a48c", "#94b894"))
DUSK_FAR = Stonework("#a49ca0", "#7c8098", "#606888", "#649ca0", ("#60808c", "#6c8c90", "#849c94"))
DUSK_NEAR = Stonework("#8c8894", "#6c7084", "#505870", "#508888", ("#44646c", "#507470", "#688878"))
DEPTHS = "#34505c"


def _arch(x, base, width, height):
    return f"M{x - width / 2},{base}v{width / 2 - height}a{width / 2},{width / 2} 0 0 1 {width},0V{base}Z"


def _arcade(left, top, count, span, height, colours):
    """A row of open arches under a ledge."""
    middles = [left + span * (index + 0.5) for index in range(count)]
    wall = box(left, top, span * count, height)
    openings = "".join(_arch(x, top + height, span * 0.68, height - span * 0.26) for x in middles)
    reveal = "".join(_arch(x - span * 0.07, top + height, span * 0.56, height - span * 0.3) for x in middles)
    drawing = fill(wall + reveal, colours.shade, holes=True) + fill(wall + openings, colours.lit, holes=True)
    return (
        drawing
        + fill(box(left - 3, top, span * count + 6, 6), colours.shade)
        + fill(box(left - 4, top - 3, span * count + 8, 5), colours.lit)
    )


def _rotunda(x, y, scale, colours):
    dome = "M-56,-92C-56,-140 -20,-152 0,-156C20,-152 56,-140 56,-92Z"
    ribs = line("M0,-156Q-36,-140 -34,-92M0,-156V-92M0,-156Q36,-140 34,-92", colours.lit, 1.6, 0.5)
    drawing = line("M0,-150v-30", colours.copper, 3) + spot(0, -164, 5, 5, colours.copper) + fill(dome, colours.copper)
    drawing += clip(dome, spot(52, -110, 34, 60, colours.hollow, 0.6) + ribs)
    drawing += fill(box(-58, -90, 116, 220), colours.lit) + fill(box(30, -90, 28, 220), colours.shade)
    drawing += "".join(fill(_arch(u, -28, 14, 46), colours.hollow) for u in (-42, -15, 15, 42))
    ledges = box(-64, -95, 128, 8, 2) + box(-64, -22, 128, 7, 2)
    return place(drawing + place(fill(ledges, colours.shade), 0, 3) + fill(ledges, colours.lit), x, y, scale)


def _temple(x, y, scale, colours):
    drawing = fill(box(-80, -84, 160, 84), colours.hollow)
    drawing += "".join(
        fill(box(u - 7, -84, 14, 84), colours.lit) + fill(box(u + 3, -84, 4, 84), colours.shade)
        for u in range(-80, 81, 32)
    )
    drawing += fill(polygon("-96,-82 -96,-98 0,-134 44,-117 40,-106 58,-104 62,-96 96,-96 96,-82"), colours.lit)
    drawing += fill(polygon("-68,-99 0,-125 30,-113 32,-99"), colours.shade) + fill(
        box(-96, -92, 192, 5), colours.copper
    )
    steps = "".join(
        fill(box(-96 - 8 * n, 8 * n, 192 + 16 * n, 60), (colours.lit, colours.shade)[n % 2]) for n in range(4)
    )
    return place(drawing + steps, x, y, scale)


def _cypress(x, y, height, colours):
    shape = "M0,-100C10,-70 15,-30 9,8H-9C-15,-30 -8,-70 0,-100Z"
    return place(fill(shape, linear(*reversed(colours.leaves), towards=(1, 0))), x, y, height / 100)


def _grove(rng, left, right, level, size, colours):
    drawing = ""
    for x in range(left, right, size):
        if rng.random() < 0.4:
            drawing += _cypress(x + size / 2, level, size * rng.uniform(1.3, 2.2), colours)
        drawing += foliage(rng, x, level + rng.uniform(-5, 8), size * 0.8, size * 0.45, colours.leaves, 9)
    return drawing


def _colossus(x, y, scale, colours):
    """A seated stone fox, as tall as a tower."""
    half = fill("M1,-150H-26Q-44,-110 -42,-70Q-76,-50 -68,0H1Z", colours.lit) + fill(
        box(-84, 0, 85, 200), colours.shade
    )
    half += fill(box(-92, -4, 93, 12), colours.lit) + line("M-30,-76V-6M0,-66V-6", colours.shade, 4)
    half += fill("M1,-156H-28L-38,-120L1,-92Z", colours.copper) + fill(
        "M-8,-200Q-22,-250 -62,-268Q-70,-216 -34,-182Z", colours.lit
    )
    half += fill("M-20,-200Q-30,-236 -55,-252Q-56,-216 -34,-194Z", colours.shade)
    half += fill("M1,-208Q-34,-206 -48,-166Q-24,-152 1,-134Z", colours.lit) + line(
        "M-28,-176q9,7 17,2", colours.hollow, 3
    )
    figure = mirrored(half + fill("M1,-152H-7L1,-143Z", colours.hollow))
    return place(brush("56,-10,14 96,-44,24 92,-110,3", colours.shade) + figure, x, y, scale)


def _hills(heights, paint, rim):
    return hill(
        [(-40 + n * (WIDTH + 80) / (len(heights) - 1), -height) for n, height in enumerate(heights)], 10, paint, rim
    )


def _lowlands(rng, colours, mist):
    drawing = _grove(rng, 0, WIDTH + 30, -292, 30, colours) + fill(box(0, -290, WIDTH, 290), colours.leaves[0])
    drawing += "".join(_rotunda(x, -190, 0.45, colours) for x in (330, 760, 1400)) + _temple(1060, -190, 0.55, colours)
    drawing += _grove(rng, 0, WIDTH + 40, -170, 44, colours) + fill(box(0, -166, WIDTH, 166), colours.leaves[0])
    return drawing + haze(-370, -240, mist, 0.5)


def aqueduct_far(rng):
    colours = NOON_FAR
    drawing = sky(-330, "#2c78a8", "#3c90b4", "#58acbc", "#80c4c4", "#c0e0cc") + glow(360, -740, 380, "#fffbd8", 0.5)
    clouds = (
        (640, -530, 1.1, 0.35),
        (1400, -540, 1.1, 0.35),
        (760, -620, 0.75, 0.9),
        (130, -600, 0.9, 0.9),
        (1380, -660, 0.7, 0.9),
        (900, -840, 1.2, 0.9),
    )
    drawing += "".join(cloud(x, y, scale, "#fcfcec", "#c4e0d8", opacity) for x, y, scale, opacity in clouds)
    drawing += _hills((410, 440, 380, 400, 370, 420, 450, 400), upright(-450, -300, "#68a0b0", "#94bcb8"), "#a4d0cc")
    drawing += _arcade(-20, -388, 9, 76, 110, colours) + _arcade(-20, -432, 17, 38, 42, colours)
    drawing += _arcade(740, -388, 3, 76, 110, colours) + _arcade(778, -432, 5, 38, 42, colours)
    drawing += fill(
        "M624,-434Q676,-436 680,-390L686,-280H666L664,-396Q660,-422 624,-422Z", linear("#f4fffc", ("#c8f0ec", 0.7))
    )
    drawing += (
        _rotunda(1010, -420, 0.6, colours) + _rotunda(1270, -410, 0.7, colours) + _rotunda(1140, -430, 1.15, colours)
    )
    drawing += (
        _temple(1400, -370, 0.7, colours)
        + _arcade(960, -384, 12, 32, 100, colours)
        + _grove(rng, 980, 1340, -390, 24, colours)
    )
    drawing += _colossus(420, -330, 1, colours) + _lowlands(rng, colours, "#b4d4c8")
    return (
        drawing
        + birds("#5c90a0", (860, -540, 1), (890, -556, 0.8), (912, -532, 0.7))
        + sunbeams((200, 40), (330, 56), opacity=0.25)
    )


def _gear(x, y, radius, count, colour):
    step = 360 / count
    profile = ((-12, 0), (0, 0.14), (0, 0.46), (-12, 0.6))
    teeth = polygon([polar(radius + rise, (n + lead) * step, x, y) for n in range(count) for rise, lead in profile])
    spokes = "".join(
        line(polygon([(x, y), polar(radius - 20, angle, x, y)]), colour, radius / 10) for angle in range(15, 375, 60)
    )
    return (
        fill(teeth + ellipse(x, y, radius * 0.8 - 10), colour, holes=True)
        + spokes
        + spot(x, y, radius / 5, radius / 5, colour)
    )


def _orrery(x, y, colours):
    """Rings and planets round a lamp that is still alight."""
    drawing = (
        glow(0, 0, 330, "#ffe8b0", 0.55)
        + brush("0,40,7 0,190,16", colours.hollow)
        + line("M-170,0A170,170 0 0 0 170,0", colours.hollow, 14)
    )
    drawing += line(ellipse(0, 0, 152), colours.copper, 13) + line(ellipse(0, 0, 152), colours.lit, 3, 0.8, "1 12")
    drawing += glow(0, 0, 90, "#fff4d0", 1) + spot(0, 0, 34, 34, "#fff4d4")
    for reach, turn, angle, size in ((92, 50, 170, 10), (146, -62, 10, 13), (236, -14, 200, 18), (290, 10, -12, 14)):
        along, across = polar(reach, angle)
        orbit = line(ellipse(0, 0, reach, reach * 0.3), colours.copper, 5) + spot(
            along, across * 0.3, size, size, linear("#e8d8b8", colours.shade)
        )
        drawing += place(orbit, rotate=turn)
    return place(drawing, x, y)


def orrery_far(rng):
    colours = DUSK_FAR
    drawing = sky(-330, "#243458", "#344c70", "#507888", "#8ca49c", "#e8c8a0") + stars(rng, 120, -520)
    for x, y, scale in (
        (300, -640, 1.7),
        (1420, -620, 1.8),
        (560, -820, 2),
        (1240, -850, 1.7),
        (470, -480, 0.9),
        (1280, -470, 1),
    ):
        drawing += place(cloud(0, 0, 1, "#4c6080", "#98949c"), x, y, (scale * 1.1, scale * 0.7), opacity=0.75)
    drawing += _hills((430, 390, 410, 360, 370, 400, 380, 440), upright(-440, -300, "#68809c", "#a8a8a4"), "#c8b8a8")
    drawing += (
        _gear(690, -370, 84, 16, colours.copper)
        + _gear(990, -384, 66, 13, colours.copper)
        + _orrery(840, -540, colours)
    )
    drawing += _arcade(600, -340, 12, 40, 70, colours) + _temple(840, -310, 0.62, colours)
    drawing += _colossus(440, -336, 0.8, colours) + _colossus(1240, -336, 0.8, colours)
    drawing += _rotunda(250, -330, 0.75, colours) + _rotunda(1440, -340, 0.9, colours) + _rotunda(70, -350, 1, colours)
    return drawing + _lowlands(rng, colours, "#8c98a0")


def _pillar(x, height, colours):
    shaft = polygon([(x - 12, -150), (x - 10, -height), (x - 2, 8 - height), (x + 10, 3 - height), (x + 12, -150)])
    return fill(shaft, colours.lit) + clip(
        shaft, fill(box(x + 4, -height, 9, height), colours.shade) + line(f"M{x - 4},-150V{-height}", colours.shade, 2)
    )


def _colonnade(rng, x, colours):
    drawing = "".join(_pillar(x + 52 * n, 336 if n < 3 else rng.uniform(260, 316), colours) for n in range(5))
    drawing += "".join(fill(box(x + 52 * n - 16, -336, 32, 9, 4), colours.shade) for n in range(3))
    beam = polygon([(x - 24, -335), (x - 28, -358), (x + 96, -358), (x + 104, -348), (x + 124, -345), (x + 120, -335)])
    return (
        drawing
        + fill(beam, colours.lit)
        + fill(box(x - 25, -348, 122, 5), colours.copper)
        + foliage(rng, x + 6, -358, 26, 10, colours.leaves, 8)
    )


def _terrace(loop, colours, landmarks):
    """Landmarks on an overgrown terrace whose arches go down into the dark."""
    rng = loop.rng
    drawing = loop.repeat(
        landmarks + "".join(_cypress(x, -210, rng.uniform(80, 140), colours) for x in loop.spread(11, 0.5))
    )
    drawing += loop.repeat(
        "".join(foliage(rng, x, rng.uniform(-222, -200), 40, 22, colours.leaves) for x in loop.spread(40))
    )
    drawing += fill(loop.band(-200, 10), mix(colours.hollow, DEPTHS, 0.6)) + loop.repeat(
        _arcade(0, -196, 32, 64, 96, colours) + _arcade(0, -98, 16, 128, 110, colours)
    )
    drawing += loop.repeat(
        "".join(foliage(rng, x, -194, rng.uniform(18, 34), 13, colours.leaves, 8) for x in loop.spread(16, 0.5))
    )
    return drawing + fill(loop.band(-196, 10), linear((DEPTHS, 0.1), (DEPTHS, 0.6), (DEPTHS, 0.9)))


def aqueduct_near(loop):
    landmarks = (
        _colonnade(loop.rng, 560, NOON_NEAR)
        + _colonnade(loop.rng, 1620, NOON_NEAR)
        + _rotunda(1180, -206, 0.75, NOON_NEAR)
    )
    return _terrace(loop, NOON_NEAR, landmarks + _pillar(150, 300, NOON_NEAR) + _pillar(200, 268, NOON_NEAR))


def orrery_near(loop):
    gears = "".join(
        _gear(x, -222, 74, 14, DUSK_NEAR.copper) + _gear(x + 108, -226, 44, 9, DUSK_NEAR.shade) for x in (260, 1240)
    )
    return _terrace(loop, DUSK_NEAR, gears + _colonnade(loop.rng, 720, DUSK_NEAR) + _temple(1740, -220, 0.9, DUSK_NEAR))
