"""What stands in the snow, hangs in the grottoes and lies frozen in the ice."""

from assetbuild.draw import blob, box, brush, clip, curve, ellipse, fill, glow, limb, line, linear, mix, place, polygon
from assetbuild.draw import solid, spark, spot, stone
from content.zones.glacier.ground import bubble, icicle, snowflake
from content.zones.glacier.palette import BERRY, ICE, ICE_DARK, ICE_LIGHT, NEEDLES, SNOW, TIMBER

EDGE = "#6484c0"
PENNANTS = (BERRY, "#fff", "#48c0c0", "#9c84e0")


def _snow(path, depth=4, marks=""):
    return solid(path, SNOW[1], depth, marks, 1.2, EDGE)


def fir_tree(tiers, needles=NEEDLES, snow=SNOW[::2], trunk=TIMBER):
    """Tiers of boughs, each under its load of snow. Unoutlined, so that it serves far off too."""
    boughs = "M0,-62Q18,-24 50,-4Q40,4 28,-1Q18,9 6,2Q-6,10 -17,1Q-34,8 -50,-4Q-18,-24 0,-62Z"
    load = "M0,-64Q16,-32 39,-15Q32,-8 23,-16Q14,-6 4,-16Q-8,-5 -17,-16Q-30,-6 -41,-14Q-16,-32 0,-64Z"
    flank = "M2,-64Q4,-30 14,10H60V-64Z"
    tier = fill(boughs, needles[1]) + clip(boughs, fill(flank, needles[0]))
    tier += fill(load, snow[1]) + clip(load, fill(flank, snow[0], 0.8))
    drawing = brush("0,4,8 0,-30,5", trunk)
    for index in range(tiers):
        size = 0.5 + 0.17 * (tiers - 1 - index)
        drawing += place(tier, 0, -20 - 31 * index, (size, 0.5 + size * 0.42))
    return drawing


def tall_fir(_):
    return place(fir_tree(5), scale=1.24)


def young_fir(_):
    return place(fir_tree(3), scale=0.6)


def snow_fox(_):
    """Someone has built a fennec out of snow."""
    ear = _snow("M-13,-54Q-26,-64 -24,-86Q-8,-80 -1,-64Z", 2, fill("M-14,-60Q-21,-68 -20,-79Q-10,-74 -7,-65Z", SNOW[0]))
    drawing = _snow(limb("10,-6,6 19,-14,6 20,-30,1.5"), 2) + _snow(ellipse(-1, -18, 19, 21))
    drawing += ear + place(ear, flip=True) + _snow(polygon("-23,-48 -12,-68 12,-68 23,-48 0,-37", 7))
    scarf = brush("-13,-41,3.4 0,-37,4 13,-41,3.4", BERRY) + brush("-8,-38,3.4 -12,-22,3.8", "#c84470")
    coals = ((-7, -55, 1.9), (7, -55, 1.9), (0, -49, 2.3), (2, -25, 1.7), (2, -15, 1.7))
    return drawing + scarf + "".join(spot(x, y, size, size, "#44446c") for x, y, size in coals)


def igloo(_):
    joints = "M-66,-18Q0,-8 66,-18M-56,-38Q0,-28 56,-38M-40,-56Q0,-48 40,-56M-44,-15v17M-14,-13v15M-28,-34l-3,19"
    joints += "M2,-33v19M32,-35l4,20M-14,-52l-2,18M16,-52l3,18M0,-70v17"
    dome = _snow("M-66,3C-66,-92 60,-92 60,3Z", 9, line(joints, SNOW[0], 1.6))
    porch = _snow("M14,3C12,-50 70,-50 68,3Z", 3, line("M18,-18l10,4M41,-38v11M64,-18l-10,4", SNOW[0], 1.6))
    return dome + porch + fill("M27,3C26,-33 57,-33 56,3Z", linear("#485090", "#e8a8a0"))


def _prism(x, height, half, lean, colour):
    shape = polygon(
        [(-half * 0.7, 6), (-half, half * 1.4 - height), (0, -height), (half, half * 1.2 - height), (half * 0.7, 6)], 3
    )
    faces = fill(box(half * 0.2, -height, half, height + 8), ICE[0], 0.25)
    faces += line(f"M{-half * 0.45},{half * 1.6 - height}v{height * 0.35}", "#fff", 1.8, 0.8)
    return place(solid(shape, colour, 0, faces, 1.1, EDGE), x, 0, rotate=lean)


def serac(_):
    prisms = ((-26, 74, 14, -14), (28, 92, 15, 12), (0, 146, 21, -2), (-12, 46, 11, -22), (20, 40, 10, 26))
    drawing = "".join(_prism(*prism, "#b4e8f8") for prism in prisms)
    return drawing + _snow("M-52,3Q-34,-16 -14,-9Q4,-18 22,-9Q42,-14 54,3Z", 2) + spark(-12, -122, 9)


def rose_ice(_):
    prisms = ((-7, 26, 6, -22), (8, 30, 6, 20), (0, 42, 8, 0))
    return "".join(_prism(*prism, "#f4c8e8") for prism in prisms) + _snow("M-18,3Q0,-12 18,3Z", 1)


def cairn(rng):
    courses = ((0, -8, 21, 12), (1, -25, 16, 9), (-1, -39, 11, 8))
    stones = "".join(stone(rng, *course, "#9c9cc0", outline="#5c6094") for course in courses)
    return stones + _snow(blob("-12,-43 -4,-52 7,-50 11,-42 2,-42 -5,-40"), 2)


def pennants(_):
    poles = "".join(
        solid(limb([(x, 3, 2.8), (x * 1.06, -top, 2)]), TIMBER, 1, width=1) for x, top in ((-62, 96), (62, 80))
    )
    drawing = line("M-65,-92Q0,-52 65,-76", "#74608c", 1.4)
    for index in range(7):
        share = (index + 1) / 8
        y = -92 * (1 - share) ** 2 - 104 * share * (1 - share) - 76 * share**2
        flag = fill("M-7,0H7L0,18Z", PENNANTS[index % len(PENNANTS)], outline="#74608c", width=0.8)
        drawing += place(flag, 130 * share - 65, y, rotate=26 - 42 * share)
    return drawing + poles + _snow(ellipse(-66, -98, 5, 3.4), 1) + _snow(ellipse(66, -82, 5, 3.4), 1)


def frostberries(rng):
    drawing = ""
    for x, y in ((-17, -26), (-7, -40), (7, -35), (17, -22)):
        drawing += brush([(x * 0.2, 3, 1.8), (x * 0.55, y * 0.6, 1.4), (x, y, 0.9)], "#745870")
        drawing += "".join(
            spot(x + dx, y + dy + rng.uniform(0, 2), 2.8, 2.8, BERRY) for dx, dy in ((-3, 2), (3, 2), (0, 6))
        )
        drawing += spot(x, y - 1, 5.5, 2.8, "#fff")
    return drawing


def snowdrops(_):
    bell = fill("M0,0Q-7,4 -5,11L-2,8L0,12L2,8L5,11Q7,4 0,0Z", "#fff", outline=EDGE, width=0.9)
    stalk = line("M0,2Q-3,-28 5,-27Q9,-26 9,-22", NEEDLES[1], 1.7) + brush("0,2,1.6 -5,-8,1.8 -7,-16,0.4", NEEDLES[1])
    bloom = stalk + place(bell, 9, -23)
    return place(bloom, 6) + place(bloom, -7, 0, 0.8, flip=True)


def drift(_):
    return _snow("M-24,3Q-14,-4 -8,-12Q2,-19 10,-10Q16,-2 24,3Z", 3) + spark(-3, -20, 4)


def skis(_):
    ski = solid("M-3,4V-58Q-3,-68 2,-70Q4,-66 3,-58V4Z", BERRY, 1, line("M-3,-30h6M-3,-36h6", "#fff", 2), 1)
    return place(ski, -9, 0, rotate=16) + place(ski, 9, 0, rotate=-14) + _snow("M-20,3Q0,-13 20,3Z", 1)


def icicles(rng):
    return "".join(
        icicle(x, -2, length * rng.uniform(0.85, 1.1), 5, EDGE) for x, length in ((-13, 28), (12, 34), (0, 46))
    )


def hoarfrost(_):
    return snowflake(-5, -4, 15, ICE[2], 1.4, 0.3) + snowflake(14, 14, 7, ICE[2], 1.1, 0.25)


def cold_lights(rng):
    lights = [(x, rng.uniform(-11, 11)) for x in (-12, 2, 13)]
    return "".join(glow(x, y, 12, ICE[2], 0.35) + spark(x, y, 4, ICE_LIGHT, 0.8) for x, y in lights)


def trapped_air(_):
    return "".join(bubble(*at, 0.55) for at in ((-4, 11, 9), (7, -4, 6), (-3, -13, 4), (6, -20, 2.4)))


def crack(_):
    path = "M-21,-17l12,9l-2,10l14,6l6,13M-9,-8l14,-4l9,5M3,8l16,-3"
    return place(line(path, ICE_DARK, 2, 0.4), 1, 1.5) + line(path, ICE_LIGHT, 1.4, 0.65) + spark(-9, -8, 6)


def frozen_fish(_):
    tone = mix(ICE[0], ICE_DARK, 0.55)
    body = fill("M20,0Q6,-16 -11,-2L-21,-9Q-17,0 -21,9L-11,2Q6,15 20,0Z", tone)
    body += line("M7,-5q-3,5 0,10M0,-4q-3,4 0,8", ICE[1], 1.1) + spot(13, -2, 1.8, 1.8, ICE_LIGHT)
    return place(body, 0, 3, rotate=-16) + bubble(19, -14, 2.6)


def mammoth(_):
    """Asleep in the ice since the world was young."""
    tone = mix(ICE[0], ICE_DARK, 0.6)
    body = fill(blob("-46,0 -38,-22 -8,-32 16,-40 36,-28 36,-4 18,14 -34,16"), tone)
    body += "".join(brush([(x, 4, 9), (x, 30, 7.5)], tone) for x in (-34, -19, 2, 16))
    body += brush("33,-18,8 44,2,6 44,22,4 53,26,3", tone) + brush("-44,-8,2 -53,6,2.5", tone)
    body += line(curve("16,-27 5,-22 7,-6 17,-7"), ICE[0], 2) + line("M25,-20q3,3 7,0", ICE_LIGHT, 1.5)
    body += line("M-30,-10l-2,10M-20,-16l-2,12M-9,-4l-2,10", ICE[0], 1.6)
    return place(body + brush("31,-5,3 44,7,3.2 60,2,2.4 65,-11,0.8", ICE_LIGHT, 0.8), -4, 2, opacity=0.85)
