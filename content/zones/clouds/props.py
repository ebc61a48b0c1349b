"""The gardens and instruments of the sky isles, and what glitters in their rock."""

from assetbuild.draw import box, brush, curve, ellipse, fill, flower, foliage, glow, leaf, limb, line, linear, mirrored
from assetbuild.draw import mix, place, polygon, polyline, solid, spark, spot
from content.zones.clouds.palette import AGATE, BLOSSOM, ENAMEL, GOLD, LAUREL, MARBLE

EDGE, BRASS, SILK = "#8464a4", "#e8c078", "#f08ca0"
CRESCENT = "M4,-14A14,14 0 1 0 13,7A12,12 0 0 1 4,-14Z"


def _piece(path, colour=MARBLE[1], depth=3, marks=""):
    return solid(path, colour, depth, marks, 1.1, EDGE)


def _raceme(x, y, length):
    drops = [(step / length, step) for step in range(0, int(length), 5)]
    return "".join(
        spot(x + (-1) ** step * 1.5, y + step, 5.5 - 3.6 * share, 4, mix(BLOSSOM[0], BLOSSOM[2], share))
        for share, step in drops
    )


def wisteria(rng):
    boughs = ("-4,-74,5 -26,-100,3.5 -42,-128,2", "4,-92,4 28,-112,3 40,-134,2", "0,4,12 7,-30,7 -5,-70,6 4,-140,3")
    drawing = "".join(_piece(limb(spine), "#c8a0a8") for spine in boughs)
    drawing += "".join(_raceme(x, -130, rng.uniform(34, 62)) for x in (-62, -48, -33, -17, 20, 35, 50, 63))
    clumps = ((-36, -138, 32, 20), (36, -140, 32, 21), (0, -164, 46, 28))
    return drawing + "".join(foliage(rng, *clump, BLOSSOM) for clump in clumps)


def _urn():
    return _piece("M-9,1L-4,-6Q-16,-11 -15,-22H15Q16,-11 4,-6L9,1Z", marks=line("M-15,-18H15", GOLD[1], 2.4))


def cypress(rng):
    sprigs = "".join(leaf(rng.uniform(-9, 5), -y, 10, rng.uniform(-115, -65), LAUREL[2], 0) for y in range(36, 100, 8))
    return solid("M0,-20C-26,-26 -16,-84 2,-128C12,-84 26,-26 0,-20Z", LAUREL[1], 6, sprigs, 1, LAUREL[0]) + _urn()


def flower_urn(rng):
    blooms = "".join(
        flower(x, y, 5.5, colour, width=0.6) for x, y, colour in ((-10, -30, "#fff"), (1, -38, SILK), (11, -29, "#fff"))
    )
    return foliage(rng, 0, -29, 17, 10, LAUREL, 9) + _urn() + blooms


def rotunda(_):
    columns = "".join(
        _piece(box(x - 5, -96, 10, 92), tone, 2)
        for x, tone in ((-20, MARBLE[0]), (20, MARBLE[0]), (-48, MARBLE[1]), (48, MARBLE[1]))
    )
    ribs = line("M0,-164Q-30,-144 -28,-104M0,-164Q30,-144 28,-104M0,-164V-104", GOLD[2], 1.8)
    dome = _piece("M-54,-104C-58,-146 -14,-146 0,-168C14,-146 58,-146 54,-104Z", "#90a8e8", 8, ribs)
    bell = line("M0,-96v16", EDGE, 1.4) + _piece("M-11,-60Q-6,-64 -7,-74Q0,-86 7,-74Q6,-64 11,-60Z", BRASS, 2)
    lintel = _piece(box(-59, -106, 118, 12, 4), marks=line("M-54,-100H54", GOLD[1], 2.4, dashes="1 7"))
    return columns + bell + dome + lintel + _piece(box(-60, -6, 120, 9, 2)) + spark(0, -174, 10, GOLD[2])


def winged_statue(_):
    feathers = "".join(
        _piece(limb([(3, -58, 3), (x * 0.8, y * 0.4 - 36, 4.4), (x, y, 1.5)]), MARBLE[2], 1)
        for x, y in ((21, -64), (23, -80), (20, -98))
    )
    bird = _piece(limb("0,-38,3 0,-56,8 -1,-72,4 2,-80,5"), MARBLE[2], 2) + fill("M6,-83l7,3l-7,2Z", GOLD[1])
    return mirrored(feathers) + bird + _piece("M-14,2V-5L-8,-9V-30L-12,-36H12L8,-30V-9L14,-5V2Z")


def armillary(_):
    hoops = "".join(
        place(line(ellipse(0, 0, 20, minor), EDGE, 3.6) + line(ellipse(0, 0, 20, minor), BRASS, 2), 0, -52, rotate=tilt)
        for minor, tilt in ((20, 0), (7, -25), (8, 60))
    )
    return _piece("M-12,2Q-2,-8 -3,-32H3Q2,-8 12,2Z") + _piece(ellipse(0, -52, 6), "#78c8e0", 2) + hoops


def telescope(_):
    tube = (
        _piece(box(-22, -3, 14, 6, 1), BRASS, 1)
        + _piece(box(-10, -5.5, 28, 11, 2), "#8c8cd8", 2)
        + _piece(box(16, -7, 6, 14, 2), BRASS, 1)
    )
    return line("M-13,1L0,-38L13,1M0,-38V1", "#a07c90", 2.6) + place(tube, 0, -43, rotate=-32)


def kite(_):
    sail = _piece(polygon("0,-24 17,-6 0,24 -17,-6", 2), SILK, 0, fill("M0,-24L17,-6H-17L0,24Z", "#fff0e8"))
    bows = "".join(fill(f"M{x - 4},{y - 3}l8,6v-6l-8,6Z", SILK) for x, y in ((49, -98), (58, -86), (55, -72)))
    strings = line("M0,-8Q4,-80 44,-134", EDGE, 1) + line(curve("44,-110 49,-98 58,-86 55,-72 62,-62"), EDGE, 1)
    return strings + place(sail, 46, -132, rotate=8) + bows + _piece(limb("0,2,2 -1,-11,3"), BRASS, 1)


def pinwheel(_):
    sails = "".join(
        place(_piece("M0,0L-2,-16Q12,-13 8,-3Z", tone, 0), 0, -38, rotate=20 + 90 * index)
        for index, tone in enumerate((SILK, "#fff", "#80d0e0", "#fff"))
    )
    return line("M0,2V-38", EDGE, 2) + sails + spot(0, -38, 2, 2, GOLD[1])


def lavender(rng):
    drawing = ""
    for x in range(-12, 13, 6):
        height = rng.uniform(24, 38)
        buds = place(_raceme(0, 0, 18), 0, 13 - height, (0.65, -0.8))
        drawing += place(line(f"M0,2V{12 - height}", LAUREL[0], 1.6) + buds, x * 0.5, rotate=x * 1.7)
    return drawing


def plumes(_):
    plume = line("M0,2Q0,-12 2,-20", LAUREL[0], 1.4) + _piece(limb("1,-14,1.5 3,-27,4.6 10,-39,0.8"), "#fff0e8", 1)
    return place(plume, 4, rotate=10) + place(plume, -4, 0, 0.8, -12, flip=True) + place(plume, -1, 0, 1.1, -12)


def hanging_wisteria(rng):
    leaves = "".join(leaf(0, 8, 16, angle, LAUREL[1], 0.8) for angle in (20, 160, 90))
    return (
        "".join(_raceme(x, 4, length * rng.uniform(0.85, 1.1)) for x, length in ((-12, 46), (12, 56), (0, 74))) + leaves
    )


def chimes(_):
    rods = "".join(
        line(f"M{x},30v8", EDGE, 1) + _piece(box(x - 2, 36, 4, length, 2), "#b8e4f0", 1)
        for x, length in ((-11, 20), (-4, 34), (4, 28), (11, 16))
    )
    return line("M0,-2V24", EDGE, 1.4) + rods + _piece("M-15,31Q0,14 15,31Z", BRASS, 1)


def moon_lamp(_):
    return glow(0, 0, 25, "#ffd8c0", 0.4) + fill(CRESCENT, "#f0d0c8", 0.8)


def tapestry(_):
    cloth = fill(polygon("-14,-20 14,-20 14,14 0,24 -14,14"), linear("#94548c", "#74447c")) + spark(
        0, -1, 10, BRASS, 0.7
    )
    return cloth + line("M-18,-20H18", "#a88878", 2.6)


def constellation(rng):
    stars = [(x, rng.uniform(-17, 17)) for x in (-18, -6, 6, 18)]
    return line(polyline(stars), GOLD[2], 1, 0.4) + "".join(
        spark(x, y, rng.uniform(4, 7), GOLD[2], 0.85) for x, y in stars
    )


def amethysts(_):
    gem = solid(
        polygon("0,-14 7,-6 6,9 0,14 -6,9 -7,-6", 1.5), "#c0a0ec", 3, line("M0,-14V14", "#fff", 1, 0.4), 1.2, ENAMEL
    )
    return place(gem, -7, -2, 1.1, -24) + place(gem, 10, 6, 0.75, 30)


def fossil_feather(_):
    barbs = line("M-8,-7l-4,7l4,7M2,-8l-5,8l5,8M11,-6l-4,6l4,6", AGATE[0], 1.1, 0.7)
    vane = fill("M-16,0Q-6,-14 23,-2Q2,16 -16,0Z", "#d0b4e8", 0.7) + barbs
    return place(vane + brush("-23,1,1.2 0,0,1 19,-2,0.3", "#f0e0f8"), rotate=-35)


def geode(_):
    shells = ((20, AGATE[2]), (16, "#e0b8e0"), (12, AGATE[0]), (8, "#88d8e8"))
    drawing = "".join(fill(ellipse(0, 0, radius, radius * 0.8), tone, 0.85) for radius, tone in shells)
    return place(drawing + spark(-2, -1, 6), rotate=-20)
