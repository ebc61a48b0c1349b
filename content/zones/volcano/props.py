"""What stands in the ash, hangs over it and lies under it."""

from assetbuild.draw import blob, box, brush, curve, darken, ellipse, fill, flower, glow, leaf, lighten, limb, line
from assetbuild.draw import linear, mirrored, place, polygon, puff, ring, solid, spot, stone
from content.zones.common import motes
from content.zones.volcano.ground import cinder
from content.zones.volcano.palette import ASH, BASALT, BONE, EMBER, IRON, SOOT, SULPHUR

EDGE = "#33283c"
BURNT, WEATHERED_BONE = "#40323e", "#988490"


def _soft(path, colour, depth=3, marks=""):
    return solid(path, colour, depth, marks, 1.1, EDGE, 0.3)


def burnt_tree(rng):
    boughs = (
        "-2,-96,8 -30,-122,5.5 -44,-156,3.5 -66,-172,1",
        "-42,-150,3 -30,-176,2 -34,-196,0.6",
        "4,-70,7 34,-92,5 46,-124,3.4 68,-136,1",
        "44,-118,3 36,-146,2 44,-164,0.6",
        "0,6,22 3,-24,13 -4,-80,11 6,-140,7 -2,-186,4 12,-226,0.8",
    )
    drawing = "".join(_soft(limb(spine), BURNT, 4) for spine in boughs)
    for seam in ("-3,-8,0.4 3,-30,2.2 -3,-52,1.4 -5,-70,0.3", "-3,-92,0.3 2,-112,1.6 5,-134,0.3"):
        drawing += brush(seam, EMBER[1])
    tips = ((-66, -172), (-34, -196), (68, -136), (44, -164), (12, -226))
    return drawing + glow(1, -32, 26, EMBER[1], 0.35) + motes(rng, tips, EMBER[1], 1.6)


def basalt_stack(_):
    drawing = ""
    for x, height in ((-14, 128), (12, 96), (-40, 74), (38, 52), (-18, 44), (8, 26)):
        shaft = polygon([(x - 14, 4), (x - 14, -height), (x + 14, 12 - height), (x + 14, 4)], 2)
        faces = fill(box(x + 6, -height, 10, height + 4), SOOT, 0.25) + fill(
            box(x - 14, -height, 8, height), "#fff", 0.1
        )
        break_face = place(fill(polygon("-15,0 -7,-5 7,-5 15,0 7,5 -7,5"), ASH[0]), x, 6 - height, rotate=23)
        drawing += _soft(shaft, "#665a72", 0, faces) + break_face
    return drawing


def ribcage(_):
    """Of some old dragon."""
    drawing = ""
    for x, height in ((58, 52), (34, 76), (8, 94), (-20, 88)):
        rib = [(x, 4, 5), (x + 13, -height * 0.45, 5), (x + 2, -height * 0.85, 3.6), (x - 16, -height, 3.2)]
        drawing += _soft(limb(rib), WEATHERED_BONE, 3)
    return drawing + place(skull(None), -44, -15, 1.35)


def skull(_):
    horn = _soft(limb("8,-8,4 17,-14,3 19,-23,0.6"), darken(BONE, 0.3), 1)
    face = (
        spot(4, -3, 4.5, 4, SOOT, 0.8)
        + spot(-17, 0, 1.6, 1.2, SOOT)
        + line("M-21,6l4,3l3,-3l4,3l3,-3l4,3l4,-3", EDGE, 1)
    )
    return horn + _soft(blob("-22,-2 -8,-6 2,-13 15,-8 17,6 6,12 -20,11"), BONE, 3, face)


def fumarole(rng):
    smoke = "".join(
        fill(puff(ring(rng, x, y, size, size * 0.8, 7)), ASH[1], opacity)
        for x, y, size, opacity in ((0, -40, 7, 0.55), (5, -58, 11, 0.4), (-3, -82, 15, 0.26), (4, -112, 18, 0.14))
    )
    stain = fill("M-14,-32H14V-18Q10,-10 7,-20Q3,-6 -2,-19Q-8,-12 -14,-18Z", SULPHUR)
    return smoke + _soft("M-24,4Q-12,-10 -8,-29H8Q12,-10 24,4Z", BASALT[2], 4, stain) + spot(0, -28, 6.5, 2, SOOT)


def _chain(x, top, links, colour):
    return "".join(
        line(f"M{x},{y - 2}v14", colour, 3) if index % 2 else line(box(x - 4, y - 1, 8, 13, 4), colour, 2.2)
        for index, y in enumerate(range(top, top + links * 10, 10))
    )


def chains(_):
    colour = lighten(IRON, 0.15)
    return _chain(-9, 0, 8, colour) + _chain(11, 0, 5, IRON) + line("M-9,82v4c12,2 8,16 -1,15q-6,-1 -6,-7", colour, 3.4)


def anvil(_):
    shape = "M-24,-38Q-10,-41 22,-41V-32Q9,-30 9,-22L15,-14H-13L-7,-22Q-8,-29 -24,-38Z"
    return _soft(polygon("-18,4 -15,-15 17,-15 20,4", 4), BURNT) + _soft(shape, lighten(IRON, 0.12))


def great_sword(rng):
    blade = _soft("M-8,8V-88H8V8Z", lighten(IRON, 0.25), 3, line("M0,-84V0M8,-52l-5,3l5,3", EDGE, 1.4, 0.5))
    hilt = _soft(box(-3.5, -120, 7, 30, 2), "#7c4c44", 2) + _soft(ellipse(0, -122, 6), IRON, 2)
    hilt += _soft(limb("-17,-85,3 -9,-91,3.6 9,-91,3.6 17,-85,3"), IRON, 2)
    return place(blade + hilt, -5, 0, rotate=5) + cinder(rng, 6, -2, 9, ASH[0])


def troll_totem(_):
    face = mirrored(fill("M-14,-70L-3,-66L-5,-62H-12Z", EDGE))
    face += line("M-17,-75L0,-70L17,-75M-12,-42Q0,-49 12,-42M-20,-26H20M-12,-12l6,-6l6,6l6,-6l6,6", EDGE, 2.2, 0.7)
    face += spot(0, -56, 5, 6, BASALT[1]) + mirrored(fill("M-13,-42L-11,-53L-7,-45Z", BONE))
    horns = mirrored(_soft(limb("-12,-82,5 -21,-90,3.4 -20,-102,0.6"), darken(BONE, 0.2), 2))
    return horns + _soft("M-20,4L-18,-74Q-16,-94 0,-95Q16,-94 18,-74L20,4Z", "#766a80", 5, face)


def fire_lilies(rng):
    drawing = "".join(leaf(0, 2, 20, angle, "#6c7468", 0.8, 0.18) for angle in (205, 240, 300, 335))
    for x, height in ((-9, 26), (9, 36)):
        drawing += line(f"M0,2Q{x},-10 {x},{-height}", "#6c7468", 1.8)
        drawing += flower(x, -height, rng.uniform(7, 9), "#e0485c", EMBER[2], 6, 0.8)
    return drawing


def scorched_grass(rng):
    blades = [(x, rng.uniform(14, 32)) for x in range(-12, 13, 4)]
    return "".join(
        brush([(x, 2, 1.8), (x * 1.2, -n * 0.6, 1.3), (x * 1.8, -n, 0.3)], linear("#c88868", BURNT)) for x, n in blades
    )


def coals(rng):
    lumps = "".join(
        stone(rng, *lump, BURNT, outline=EMBER[0]) for lump in ((0, -12, 9, 8), (-10, -3, 10, 7), (9, -3, 11, 8))
    )
    return glow(0, -6, 25, EMBER[1], 0.5) + lumps + motes(rng, ((-6, -30), (8, -39)), EMBER[2], 1.3)


def brimstone(rng):
    lumps = ((-2, -9, 11, 12), (-14, -3, 8, 6), (12, -3, 9, 7))
    return "".join(stone(rng, *lump, darken(SULPHUR, 0.12), outline=darken(SULPHUR, 0.7)) for lump in lumps)


def lava_drip(rng):
    cones = _soft("M4,-2Q10,16 12,32Q16,14 21,-2Z", BASALT[1]) + _soft("M-19,-2Q-10,24 -6,52Q0,22 8,-2Z", BASALT[2])
    return cones + brush("-4,14,0.3 -6,34,1.2 -6,50,1.6", EMBER[1]) + motes(rng, [(-6, 60)], EMBER[1], 2)


def furnace_door(_):
    arch = "M-14,17V-4A14,14 0 0 1 14,-4V17Z"
    bars = line("M-7,-15V17M0,-18V17M7,-15V17M-14,2H14", SOOT, 2.4)
    return (
        glow(0, 2, 26, EMBER[1], 0.4) + fill(arch, linear(SOOT, EMBER[0], EMBER[1]), outline="#584054", width=4) + bars
    )


def lava_seep(_):
    trickle = "0,-18 -3,-2 2,18 -2,42 1,66"
    return (
        glow(0, -8, 24, EMBER[0], 0.5)
        + spot(0, -18, 9, 4, SOOT)
        + line(curve(trickle), linear(EMBER[1], (EMBER[0], 0.1)), 4)
    )


def buried_skull(rng):
    return place(skull(rng), 1, 4, 0.95, -14, 0.6)


def clinker(rng):
    return cinder(rng, -6, -5, 14, BASALT[1]) + cinder(rng, 12, 10, 8, BASALT[1])
