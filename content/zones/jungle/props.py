"""What grows, perches and lies forgotten in the jungle."""

from assetbuild.draw import blob, box, brush, curve, darken, ellipse, fill, flower, foliage, glow, inset, leaf, limb
from assetbuild.draw import line, mirrored, mix, place, puff, solid, spot, stone
from content.zones.common import frond, motes
from content.zones.jungle.ground import heart_leaf
from content.zones.jungle.palette import JADE, JADE_OUTLINE, LEAVES, MOSS, ORCHID, ORCHID_PALE, PEAT, PEAT_DARK
from content.zones.jungle.palette import PEAT_OUTLINE

BARK, BARK_EDGE, LEAF_EDGE, SCARLET = "#8c8468", "#485450", "#14685c", "#f4586c"


def _orchid(x, y, radius, colour=ORCHID):
    petals = flower(x, y, radius, colour, "#fff", 3, 0.7, 0) + flower(
        x, y, radius * 0.9, ORCHID_PALE, "#fff0a0", 3, 0.7, 60
    )
    return petals + spot(x, y + radius * 0.3, radius * 0.25, radius * 0.35, darken(ORCHID, 0.3))


def kapok(rng):
    """A giant on buttress roots."""
    trunk = "M-74,4Q-28,-22 -22,-96Q-16,-170 -22,-226Q-50,-250 -92,-262L-86,-276Q-36,-268 -6,-248Q2,-270 0,-296H18"
    trunk += "Q22,-270 20,-248Q54,-262 84,-282L94,-268Q50,-244 22,-214Q16,-150 24,-90Q32,-22 74,4Z"
    folds = "".join(
        fill(f"M{x * 0.2},-110Q{x * 0.4},-30 {x * 1.3},4H{x * 0.5}Z", BARK_EDGE, 0.55) for x in (-36, 8, 40)
    )
    creeper = line("M-24,-70Q0,-80 24,-112M-22,-140Q0,-146 22,-178", LEAVES[0], 3.4)
    drawing = solid(trunk, BARK, 9, folds + creeper, 1.4, BARK_EDGE)
    drawing += "".join(
        heart_leaf(x, y, 19, rng.uniform(60, 120), LEAVES[2], LEAF_EDGE, 0.8)
        for x, y in ((-14, -74), (12, -96), (-8, -144), (16, -168))
    )
    for x, y, half in ((-74, -274, 46), (76, -280, 44), (-30, -306, 58), (36, -312, 56)):
        drawing += "".join(leaf(x + at * half / 4, y + 6, 30, 90 - at * 12, LEAVES[0], 0, 0.22) for at in range(-4, 5))
        drawing += foliage(rng, x, y, half, 20, LEAVES, 15)
    return drawing + _orchid(-22, -196, 9) + _orchid(-10, -206, 7)


def tree_fern(_):
    scars = "".join(line(f"M-12,{y}l12,6l14,-6", BARK_EDGE, 1.2, 0.7) for y in range(-120, 0, 11))
    drawing = solid(limb("0,2,10 -3,-60,7 2,-122,7"), "#8c7050", 3, scars, 1.2, BARK_EDGE)
    for colour, angles in ((LEAVES[0], (-165, -110, -65, -15)), ("#70cc48", (-142, -88, -40))):
        drawing += "".join(frond(2, -124, 68, angle, colour, 0.42) for angle in angles)
    return drawing


def elephant_ears(_):
    drawing = ""
    for x, y, length, angle, tone in (
        (-22, -62, 46, 150, 0),
        (18, -76, 50, 20, 0),
        (-4, -58, 44, -105, 1),
        (24, -36, 42, 25, 2),
        (-20, -32, 38, 165, 1),
    ):
        drawing += line(f"M0,2Q0,{y} {x},{y}", LEAVES[1], 3) + heart_leaf(
            x, y, length, angle, LEAVES[tone], LEAF_EDGE, 1
        )
    return drawing


def fern(_):
    fronds = ((-160, 0), (-20, 0), (-128, 1), (-52, 1), (-92, 2))
    return "".join(frond(0, 2, 56, angle, LEAVES[tone], 0.2, 9) for angle, tone in fronds)


def bromeliad(_):
    rosette = "".join(leaf(0, 1, 24, angle, LEAVES[1], 0.8, 0.2) for angle in (-165, -15, -140, -40))
    bracts = ((-26, -90), (-18, -118), (-18, -62), (-7, -128), (-7, -52), (-6, -90))
    return "".join(leaf(0, y, 19, angle, SCARLET, 0.7, 0.22) for y, angle in bracts) + rosette


def orchids(_):
    stem = line(curve("-4,2 -8,-30 -2,-54 13,-58"), LEAVES[0], 1.8)
    leaves = leaf(-4, 1, 20, -155, LEAVES[2], 0.9) + leaf(-4, 1, 24, -30, LEAVES[2], 0.9)
    return stem + leaves + _orchid(-11, -31, 10) + _orchid(-3, -51, 10) + _orchid(14, -54, 8)


def heliconia(_):
    leaves = leaf(-2, 2, 70, -100, LEAVES[0], 0.8, 0.16) + leaf(2, 2, 52, -74, LEAVES[1], 0.8, 0.18)
    claws = "".join(
        leaf(2, -44 - step * 8, 20 - step * 1.6, -90 + (-1) ** step * 58, SCARLET, 0.7, 0.26) for step in range(6)
    )
    return leaves + line("M0,2L2,-86", "#a8c848", 2.2) + claws


def giant_bloom(_):
    petal = solid(
        blob("0,0 -15,-14 -11,-32 11,-32 15,-14"),
        "#d8589c",
        3,
        "".join(spot(x, y, 2.4, 2, ORCHID_PALE) for x, y in ((-6, -24), (5, -26), (0, -16), (9, -17))),
        1,
        "#84306c",
    )
    petals = "".join(place(petal, 0, -6, (1, 1.15), angle) for angle in (-84, 84, -42, 42, 0))
    return place(petals, scale=(1, 0.85)) + solid(
        ellipse(0, -7, 14, 10), "#b04088", 3, spot(0, -10, 8, 4, "#582058"), 1, "#84306c"
    )


def stele(_):
    """A leaning stone that the moss is taking back."""
    carving = line(
        "M0,-92a9,9 0 1 1 -9,9a5,5 0 1 1 6,4M-10,-58l5,-6l5,6l5,-6l5,6M-9,-44h18v14h-12v-7h6", JADE_OUTLINE, 2, 0.55
    )
    moss = fill(puff("-26,-120 12,-124 6,-102 -6,-98 -14,-86 -26,-84"), MOSS[0])
    slab = solid(
        "M-19,4L-17,-92Q-14,-114 0,-116Q14,-114 17,-92L19,4Z",
        mix(JADE, "#78a0a0", 0.5),
        5,
        carving + moss,
        1.2,
        "#487070",
    )
    return place(slab, rotate=-2) + frond(4, 2, 26, -60, LEAVES[2], leaflets=6)


def toucan_perch(_):
    perch = "".join(
        solid(limb(spine), BARK, 2, width=1, outline=BARK_EDGE)
        for spine in ("-8,-52,3 6,-62,2.6 20,-63,1.6", "-8,2,6 -11,-40,4 -8,-74,2")
    )
    bird = brush("-3,-6,4 -7,8,3.4 -8,14,2.6", "#344060") + fill(blob("-9,-6 -8,-24 2,-30 8,-20 6,-6 0,-1"), "#344060")
    bird += (
        spot(3, -20, 5, 7, "#fff4c8")
        + fill("M6,-29Q22,-31 24,-18Q14,-21 7,-20Z", "#b8e050")
        + fill("M19,-27Q23,-24 24,-18L19,-20Z", SCARLET)
    )
    return (
        perch
        + place(bird + spot(2, -25, 1.3, 1.3, PEAT_DARK), 2, -63, 0.9)
        + heart_leaf(-9, -30, 18, 40, LEAVES[2], LEAF_EDGE, 0.8)
    )


def cup_fungi(_):
    cup = (
        line("M0,0q-1,-6 0,-10", ORCHID_PALE, 2.4)
        + solid("M-8,-17Q0,-2 8,-17Z", "#f088b0", 1, width=0.8)
        + spot(0, -17, 7.4, 2.4, "#b83c7c")
    )
    return place(cup, -10, 1, 0.9, -12) + place(cup, 2, 1, 1.25) + place(cup, 13, 1, 0.7, 16)


def beard_moss(rng):
    strands = [(x, rng.uniform(30, 78) - abs(x)) for x in range(-18, 19, 5)]
    return "".join(
        brush([(x, 0, 3), (x + 3, n * 0.5, 2.6), (x - 1, n, 0.3)], rng.choice(("#58a888", "#80c498")))
        for x, n in strands
    )


def hanging_orchid(_):
    leaves = "".join(leaf(0, 4, 25, angle, LEAVES[1], 0.8, 0.22) for angle in (35, 145, 70, 115))
    return (
        line(curve("0,4 4,30 -3,52 2,68"), LEAVES[1], 1.6)
        + leaves
        + _orchid(6, 36, 9)
        + _orchid(-5, 52, 8)
        + _orchid(3, 67, 6)
    )


def peeping_eyes(_):
    eye = fill("M-13,-2Q-7,-6 -3,1Q-10,4 -13,-2Z", "#a8d060") + spot(-7.5, -1, 1, 2.4, PEAT_DARK)
    return glow(0, 0, 24, "#04141c", 0.9) + place(mirrored(eye), opacity=0.7)


def spores(rng):
    return motes(rng, [(x, rng.uniform(-12, 12)) for x in (-12, 0, 12)], "#f0a0e8", 1.6)


def river_stones(rng):
    return "".join(stone(rng, *at, "#60887c", outline=PEAT_OUTLINE) for at in ((-4, -3, 17, 12), (13, 11, 8, 6)))


def lost_mask(_):
    features = mirrored(fill(box(-11, -7, 8, 5, 2), PEAT_DARK) + line("M-14,-13H0", JADE_OUTLINE, 2)) + line(
        "M0,-6v9M-6,10h12", JADE_OUTLINE, 2.6
    )
    return place(
        solid("M-15,-19H15L14,8Q0,28 -14,8Z", mix(JADE, PEAT, 0.4), 3, features, 1.2, PEAT_OUTLINE),
        rotate=20,
        scale=0.9,
    )


def sprouting_seed(_):
    shoot = (
        line(curve("0,0 4,-10 1,-17"), "#88b878", 2)
        + leaf(1, -16, 10, -20, "#68a868", 0)
        + line(curve("-3,10 -8,16 -4,23"), "#a8a888", 1.2)
    )
    return shoot + solid(blob("-12,4 -4,-4 10,-1 10,10 -4,13"), "#84587c", 3, width=1.2, outline=PEAT_OUTLINE)


def frog(_):
    """Asleep in the wet."""
    den = inset(blob("-22,8 -15,-13 4,-18 21,-8 22,10 0,17"), PEAT_DARK, 3, "#040c14", "#406460", 1.6)
    skin = "#58a8b8"
    lids = mirrored(
        spot(-6, -3, 4.4, 4.4, skin)
        + line("M-8.5,-3q2.5,2 5,0", PEAT_DARK, 1.1)
        + spot(-12, 11, 5, 3, darken(skin, 0.2))
    )
    return den + spot(0, 6, 13, 9, skin) + lids + line("M-6,4Q0,8 6,4", PEAT_DARK, 1.1)
