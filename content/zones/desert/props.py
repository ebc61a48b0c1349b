"""What grows and stands in the desert, and what the sandstone hides."""

from assetbuild.draw import blob, box, brush, curve, darken, ellipse, fill, flower, glow, inset, leaf, limb, line
from assetbuild.draw import lighten, mirrored, place, polar, polygon, solid, spot, stone
from content.zones.common import frond
from content.zones.desert.palette import BEDS, BONE, CACTUS, CORAL, PLASTER, ROCK_DARK, ROCK_LIGHT, ROCK_OUTLINE, SAND
from content.zones.desert.palette import TOMB, TURQUOISE

CACTUS_EDGE, STONE_EDGE = "#2c7468", "#a87060"
PALE_STONE, DRY_WOOD, BLOOM = "#ecc8a0", "#b08c74", "#ff7ca8"


def _soft(path, colour, depth=3, marks="", edge=STONE_EDGE):
    return solid(path, colour, depth, marks, 1.2, edge)


def palm(rng):
    trunk = ""
    for index in range(11):
        x, half = -14 + 0.16 * index**2, 11 - index * 0.4
        ring = polygon([(-half - 2, -20), (half + 2, -20), (half - 1, 2), (1 - half, 2)], 3)
        trunk = place(_soft(ring, "#c09468", edge="#84583c"), x, -index * 17, rotate=index) + trunk
    back = "".join(frond(2, -190, 88, angle, "#2c8c74", 0.4) for angle in (-160, -105, -55, -8, 165, 25))
    front = "".join(frond(2, -190, 90, angle, "#58b868", 0.45) for angle in (-135, -80, -35, -178))
    dates = "".join(_soft(ellipse(rng.uniform(-9, 13), rng.uniform(-186, -170), 4), CORAL, 1) for _ in range(9))
    return trunk + back + dates + front


def _stem(spine):
    """A ribbed length of cactus along (x, y) points."""
    radius = spine[0][2]
    ribs = "".join(
        line(curve([(x + side * radius, y) for x, y, _ in spine]), CACTUS_EDGE, 1.1, 0.5) for side in (-0.4, 0.35)
    )
    return _soft(limb(spine), CACTUS, radius * 0.4, ribs, CACTUS_EDGE)


def saguaro(_):
    arms = _stem([(-4, -52, 8), (-26, -58, 8), (-32, -76, 8.5), (-32, -100, 8)])
    arms += _stem([(4, -70, 8), (25, -76, 8), (31, -92, 8), (31, -114, 7.5)])
    blooms = flower(-32, -108, 7, BLOOM, width=0.8) + flower(4, -142, 8, "#fff", width=0.8)
    hole = spot(1, -100, 4.5, 6, "#24505c") + spot(-0.6, -101, 1.1, 1.1, "#fff") + spot(2.6, -101, 1.1, 1.1, "#fff")
    return arms + _stem([(0, 2, 12), (0, -70, 13), (0, -130, 12)]) + hole + blooms


def prickly_pear(rng):
    drawing = ""
    for x, y, size, lean in ((-7, -22, 0.75, -28), (6, -22, 0.85, 24), (0, 3, 1.05, 0)):
        dots = "".join(spot(u, v, 0.9, 0.9, PLASTER) for u, v in ((-4, -19), (3, -21), (0, -13), (5, -11), (-4, -8)))
        pad = _soft(blob("0,0 -10,-14 -7,-26 7,-26 10,-14"), lighten(CACTUS, 0.1), 3, dots, CACTUS_EDGE)
        drawing += place(pad + (_soft(ellipse(0, -30, 3.4, 4), BLOOM, 1) if lean else ""), x, y, size, lean)
    return drawing + stone(rng, 14, -2, 6, 4, PALE_STONE, outline=STONE_EDGE)


def aloe(_):
    blades = ((-160, 24), (-20, 24), (-135, 30), (-45, 30), (-110, 34), (-70, 34), (-90, 28))
    spike = line("M0,-10q3,-24 0,-40", CACTUS_EDGE, 1.4)
    spike += "".join(leaf(1, -58 + step * 4, 8, 90 + (-1) ** step * 45, CORAL, 0) for step in range(6))
    return spike + "".join(leaf(0, 1, length, angle, "#68bcac", 0.8, 0.16) for angle, length in blades)


def dry_grass(rng):
    drawing = ""
    for x in range(-8, 9, 2):
        height, tone = rng.uniform(16, 32), rng.choice(("#c0a048", "#a88c48", "#d8bc60"))
        drawing += brush([(x, 2, 1.5), (x * 1.4, -height * 0.6, 1.1), (x * 2.6, -height, 0.3)], tone)
    return drawing


def cairn(rng):
    courses = ((0, -6, 17, 8), (2, -18, 12, 7), (-1, -28, 8, 5), (1, -35, 4, 4))
    return "".join(stone(rng, *at, rng.choice((PALE_STONE, "#e0a488")), outline=STONE_EDGE) for at in courses)


def _amphora(colour, band):
    body = "M-6,0Q-18,-16 -14,-27Q-11,-33 -5,-35L-8,-43H8L5,-35Q11,-33 14,-27Q18,-16 6,0Z"
    pattern = line("M-18,-23H18", band, 6) + line("M-16,-23H18", PLASTER, 2, dashes="0.1 5")
    return mirrored(line("M-6,-39Q-18,-42 -13,-28", STONE_EDGE, 2.4)) + _soft(body, colour, 4, pattern)


def pottery(_):
    return place(_amphora("#e8b088", TURQUOISE), -6, 2) + place(_amphora("#78c8c0", CORAL), 11, 3, 0.6, 10)


def ribcage(_):
    """Of something that was very large."""
    drawing = ""
    for x, height in ((-52, 44), (-30, 70), (-6, 86), (20, 78), (44, 54)):
        drawing += place(brush([(x + 26, 2, 4), (x + 26, -height * 0.5, 4), (x + 16, -height * 0.8, 2)], "#dcb8a0"))
        drawing += _soft(
            limb([(x, 3, 5.5), (x - 8, -height * 0.45, 5), (x - 1, -height * 0.82, 4), (x + 13, -height, 2.4)]), BONE
        )
    return drawing + fill("M-72,2Q-44,-12 -14,-5Q30,-14 74,2Z", SAND[1])


def obelisk(_):
    signs = line(ellipse(0, -128, 5), TURQUOISE, 2.4) + line("M-7,-108l3.5,-5l3.5,5l3.5,-5l3.5,5", STONE_EDGE, 1.8)
    signs += line("M-7,-86Q0,-95 7,-86Q0,-79 -7,-86M0,-70v18M-6,-66l6,5l6,-5M-7,-38h14M-7,-32h14", STONE_EDGE, 1.8)
    signs += spot(0, -86, 2, 2, TURQUOISE) + fill(box(-20, -180, 40, 32), TURQUOISE) + fill(box(-22, -20, 44, 6), CORAL)
    shaft = _soft(polygon("-19,4 -13,-148 0,-172 13,-148 19,4", 2), PALE_STONE, 6, signs)
    return place(shaft, rotate=2) + fill("M-25,2Q-8,-14 25,2Z", SAND[1])


def tent(_):
    canvas = "M0,-88Q-22,-50 -66,-38L-70,2H70L66,-38Q22,-50 0,-88Z"
    stripes = "".join(
        fill(polygon([(0, -92), (x, -30), (x, 4), (x + 15, 4), (x + 15, -30)]), "#70c8c0") for x in range(-68, 70, 30)
    )
    door = fill("M0,-46Q-6,-16 -24,4H24Q6,-16 0,-46Z", "#84546c")
    valance = "".join(spot(x, -40, 6, 6, "#f08c78") for x in range(-66, 67, 12))
    pennant = line("M0,-86v-15", DRY_WOOD, 2) + fill("M1,-102l17,5l-17,5Z", CORAL)
    return pennant + _soft(canvas, PLASTER, 6, stripes + door + valance)


def dead_tree(_):
    boughs = ("-2,-40,4 -24,-58,3 -30,-84,1", "-22,-56,2.5 -42,-60,1.6 -52,-72,0.6", "4,-54,4 26,-70,2.6 46,-72,0.8")
    boughs += ("24,-68,2 28,-84,1.4 24,-96,0.6", "-2,4,10 -4,-24,6 5,-56,5 -2,-80,3 4,-98,1")
    ribbon = brush("36,-72,1.5 40,-60,2.4 36,-48,0.6", TURQUOISE) + brush("-40,-60,1.5 -37,-50,2.2 -41,-40,0.6", CORAL)
    return "".join(_soft(limb(spine), DRY_WOOD, 2, edge="#7c5850") for spine in boughs) + ribbon


def chimes(_):
    drawing = ""
    for x, length, colour in ((-12, 24, CORAL), (1, 42, TURQUOISE), (13, 30, PLASTER)):
        drawing += line(f"M{x},0v{length}", DRY_WOOD, 1.4) + spot(x, length - 6, 2.2, 2.2, PLASTER)
        drawing += place(_soft(polygon("0,-2 5,7 0,16 -5,7", 1.5), colour, 2), x, length)
    return drawing


def sandfall(rng):
    grains = "".join(spot(rng.uniform(-5, 5), y, 1.1, 1.8, SAND[1], 1 - y / 110) for y in range(40, 100, 5))
    return brush("0,0,4 1,30,2.2 0,74,0.4", SAND[1], 0.8) + grains


def lamp_niche(_):
    niche = inset("M-14,20V-4Q-14,-16 0,-22Q14,-16 14,-4V20Z", darken(TOMB, 0.4), 3, "#200c20", "#84504c", 2.4)
    lamp = fill("M-10,11H11Q8,19 0,19Q-8,19 -10,11Z", "#48a09c") + fill("M0,-4Q8,8 0,10Q-7,8 0,-4Z", "#ffe8a0")
    return niche + glow(0, 3, 23, "#ffb860", 0.55) + lamp


def sun_mural(_):
    rays = "".join(line(curve([polar(13, angle), polar(20, angle)]), "#a46c54", 2.6) for angle in range(0, 360, 30))
    return rays + line(ellipse(0, 0, 8), "#488088", 3.4)


def nodules(rng):
    return "".join(stone(rng, *at, BEDS[2], outline=ROCK_OUTLINE) for at in ((-5, -4, 15, 10), (13, 10, 8, 5)))


def turquoise_vein(rng):
    seam = brush("-22,12,0.5 -6,3,5 8,-4,5 22,-13,0.5", ROCK_DARK, 0.4)
    nuggets = ((-11, 6, 5, 4), (0, 0, 8, 6), (12, -7, 4, 4))
    return seam + "".join(stone(rng, *at, "#48b0a8", outline=ROCK_OUTLINE) for at in nuggets)


def fish_fossil(_):
    ribs = "".join(line(f"M{x + 3},{-n}Q{x - 2},0 {x + 3},{n}", BONE, 1.8) for x, n in ((-4, 9), (2, 8), (8, 6)))
    bones = line("M-8,0H15", BONE, 2.2) + ribs + fill("M-8,-9Q-18,-8 -23,1Q-16,8 -8,8ZM13,0l9,-8l-2,8l2,8Z", BONE)
    return place(bones + spot(-14, -2, 2, 2, ROCK_DARK), rotate=-14, opacity=0.7)


def lost_jar(_):
    return spot(2, 3, 21, 17, ROCK_DARK, 0.2) + place(_amphora("#dc9c74", "#48a09c"), -15, 10, 0.85, 58)


def gecko(_):
    """Keeping cool in its den."""
    den = inset(blob("-23,8 -16,-10 4,-15 22,-6 22,10 0,15"), TOMB, 4, "#200c20", ROCK_LIGHT, 0.8)
    body = brush("-14,-2,0.6 -16,6,1.8 -6,8,3.4 5,6,4 12,2,4.2", "#68bcac") + line("M-5,9l-2,4M6,8l2,4", "#68bcac", 2)
    return den + body + spot(13, 0, 1.2, 1.2, ROCK_DARK) + line("M-7,7L5,4", PLASTER, 1.6, dashes="0.1 4")
