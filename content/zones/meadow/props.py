"""What grows and stands in the meadow. Scenery has thin, soft outlines, so that it never looks solid."""

from assetbuild.draw import box, brush, clip, curve, darken, ellipse, fill, flower, foliage, glow, grass_tuft, leaf
from assetbuild.draw import lighten, limb, line, linear, place, polygon, solid, spot, stone
from content.zones.meadow.palette import LEAVES, PETALS, STEM

TRUNK, WEATHERED_WOOD, STRAW = "#9a7452", "#e4cc9c", "#ecc868"
SUNLIT_LEAVES = ("#a4e860", "#80d450")


def _crown(rng, x, y, radius_x, radius_y, tones=LEAVES):
    drawing = foliage(rng, x, y, radius_x, radius_y, tones, 13)
    for _ in range(int(radius_x / 6)):
        at = x + rng.uniform(-0.75, 0.75) * radius_x, y + rng.uniform(-0.75, 0.6) * radius_y
        drawing += leaf(*at, rng.uniform(9, 14), rng.uniform(20, 130), rng.choice(SUNLIT_LEAVES), 0)
    return drawing


def oak(rng):
    trunk = (
        "M-52,4Q-24,-10 -23,-60Q-20,-120 -30,-150Q-50,-176 -76,-196L-62,-212Q-34,-192 -14,-172Q-10,-200 -12,-230H14"
        "Q14,-196 18,-174Q44,-188 62,-216L78,-202Q56,-164 27,-138Q19,-100 24,-56Q26,-10 54,4Z"
    )
    grain = "".join(
        brush([(x, y, 0.4), (x + rng.uniform(-3, 3), y + 28, 1.8), (x * 1.3, y + 60, 0.4)], darken(TRUNK, 0.5), 0.5)
        for x, y in ((-13, -150), (10, -140), (-14, -70), (0, -62), (14, -72))
    )
    grain += fill(ellipse(-1, -96, 7, 11), darken(TRUNK, 0.7), outline=lighten(TRUNK, 0.25), width=3)
    shade = fill(box(-90, -240, 180, 130), linear(("#24483c", 0.7), ("#24483c", 0.55), ("#24483c", 0)))
    clumps = ((0, -226, 70, 36), (-66, -214, 50, 32), (68, -218, 48, 32), (44, -256, 56, 36), (-32, -262, 64, 38))
    crowns = "".join(_crown(rng, *clump) for clump in clumps)
    return solid(trunk, TRUNK, 9, grain, 1.4, darken(TRUNK, 0.55), over=shade) + crowns + grass_tuft(-30, 1, 1.1)


def blossom_tree(rng):
    tones = ("#e48cb0", "#f8b4cc", "#ffdce8")
    limbs = ("-2,-62,5 -22,-92,3.5 -36,-118,2", "0,-74,5 20,-100,3.5 32,-124,2", "0,4,12 2,-24,7.5 -3,-66,6 2,-136,3")
    drawing = "".join(solid(limb(spine), TRUNK, 3, width=1.2, outline=darken(TRUNK, 0.55)) for spine in limbs)
    for clump in ((-34, -128, 36, 24), (34, -134, 36, 25), (-2, -164, 48, 32)):
        drawing += foliage(rng, *clump, tones)
    for _ in range(11):
        drawing += flower(
            rng.uniform(-52, 52), rng.uniform(-170, -118), rng.uniform(4, 6), "#fff4f8", "#ffd070", width=0
        )
    return drawing + leaf(22, -78, 7, 40, tones[1], 0) + leaf(-18, -44, 7, 120, tones[2], 0)


def bush(rng, petals=None):
    tones = ("#3a8e4a", "#58ae48", "#86cc5c")
    drawing = "".join(_crown(rng, *clump, tones) for clump in ((4, -24, 32, 22), (-32, -8, 28, 19), (34, -8, 28, 18)))
    for x, y in ((-36, -16), (-6, -36), (18, -24), (44, -12), (-10, -14)):
        x, y = x + rng.uniform(-4, 4), y + rng.uniform(-3, 3)
        berries = spot(x, y, 3, 3, "#5a68c8") + spot(x + 5, y + 2, 3, 3, "#4a54b0") + spot(x - 1, y - 1, 1, 1, "#fff")
        drawing += flower(x, y, 5.5, petals, width=0) if petals else berries
    return drawing


def fence(rng):
    edge = "#9a8458"
    rails = "".join(
        solid(limb([(-68, y + 2, 3), (0, y, 3), (68, y + rng.uniform(-2, 3), 3)]), "#dcc08c", 2, width=1, outline=edge)
        for y in (-33, -16)
    )
    post = solid("M-5,6V-42L0,-48L5,-42V6Z", WEATHERED_WOOD, 3, spot(0, -32, 1.2, 1.2, edge), 1.2, edge)
    posts = "".join(place(post, x, 0, rotate=rng.uniform(-5, 5)) for x in (-54, -18, 18, 54))
    bindweed = line(curve("12,0 24,-12 12,-24 22,-36"), STEM, 1.6) + leaf(22, -12, 11, -20, width=1)
    return rails + posts + bindweed + flower(22, -37, 6, PETALS[3], width=0.9)


def _bloom(x, height, colour, radius=7.5):
    stalk = line(f"M{x},2q-3,{-height / 2} 1,{-height}", STEM, 2) + leaf(x - 1, -5, 10, -40, width=1)
    return stalk + flower(x + 1, -height, radius, colour, "#ff9a2e", 6, 1)


def posy(rng, colours):
    places = zip((-11, 10, 0), colours)
    return "".join(_bloom(x, rng.uniform(18, 24) + 10 * (x == 0), colour) for x, colour in places)


def sunflowers(_):
    drawing = ""
    for x, height in ((9, 56), (-7, 84)):
        drawing += line(f"M{x},2q-5,{-height / 2} 0,{-height}", STEM, 3)
        drawing += leaf(x - 2, -height * 0.3, 17, 205, width=1) + leaf(x - 2, -height * 0.5, 16, -30, width=1)
        for colour, first in (("#f8b820", 15), ("#ffdc40", 0)):
            drawing += "".join(leaf(x, -height, 17, angle, colour, 0, 0.24) for angle in range(first, 360, 30))
        drawing += solid(ellipse(x, -height, 6.5), "#8a5426", 2, width=0.8)
    return drawing


def long_grass(rng):
    drawing = ""
    for x in range(-14, 15, 4):
        height, lean = rng.uniform(20, 38), x * 0.4 + rng.uniform(-3, 3)
        tone = rng.choice(("#58ae3c", "#74c43c", "#92d450"))
        drawing += brush([(x, 2, 2.2), (x + lean * 0.3, -height * 0.55, 1.7), (x + lean, -height, 0.3)], tone)
    return drawing + line("M3,0q-2,-20 4,-36", STEM, 1.2) + glow(7, -39, 10, "#fff", 1) + spot(7, -39, 2, 2, "#e8e0b0")


def butterflies(rng):
    wings = "M0,0C-12,-14 -16,0 -5,2C-11,9 -1,10 0,2C3,10 12,7 5,1C15,-3 9,-15 0,0Z"
    drawing = _bloom(-6, 24, PETALS[2]) + grass_tuft(8, 1, 0.8)
    for x, y, colour in ((10, -62, "#fff"), (-10, -86, "#ffb0d0")):
        drawing += place(fill(wings, colour, outline=darken(colour, 0.5), width=0.9), x, y, 0.8, rng.uniform(-30, 30))
    return drawing


def toadstool(x, y, scale, lean, colour="#e2b070"):
    stalk = solid("M-3,0L-2,-12H3L4,0Z", "#fff4dc", 1, width=1, outline="#8a5a3a")
    return place(stalk + solid("M-10,-10C-9,-23 9,-23 10,-10Q0,-7 -10,-10Z", colour, 2, width=1.2), x, y, scale, lean)


def toadstools(rng):
    return toadstool(-6, 0, 1, rng.uniform(-12, 0)) + toadstool(9, 0, 0.7, rng.uniform(0, 12))


def pebbles(rng):
    edge = "#747080"
    return stone(rng, -5, -6, 14, 10, "#c4c0b8", outline=edge) + stone(rng, 12, -3, 8, 6, "#b0acac", outline=edge)


def beehive(rng):
    edge = darken(STRAW, 0.55)
    stool = "".join(solid(limb(leg), TRUNK, 1, width=1) for leg in ("-11,-20,2.5 -15,3,2.5", "11,-20,2.5 15,3,2.5"))
    stool += solid(box(-22, -25, 44, 6, 3), TRUNK, 2, width=1)
    coils = "".join(
        solid(box(-radius, -35 - 8 * course, 2 * radius, 10, 5), STRAW, 2.5, width=1, outline=edge)
        for course, radius in reversed(list(enumerate((19, 19, 17, 13, 7))))
    )
    bee = spot(-1, -3, 2, 2.6, "#fff", 0.9) + spot(0, 0, 3.4, 2.4, "#ffc82e") + line("M0,-2v4", "#54301e", 1.3)
    bees = "".join(place(bee, x, y, rotate=rng.uniform(-25, 25)) for x, y in ((-17, -74), (16, -84)))
    return stool + coils + fill("M-5,-25v-5a5,5 0 0 1 10,0v5Z", "#6a4020") + bees


def signpost(rng):
    edge = "#8a6840"
    arrow = polygon("-19,-47 12,-47 23,-36 12,-25 -19,-25", 3)
    carving = line("M-11,-36H10M4,-41l6,5l-6,5", edge, 2.6)
    board = place(solid(arrow, WEATHERED_WOOD, 3, carving, 1.3, edge), rotate=rng.uniform(-4, -2))
    return solid(box(-4, -50, 8, 54, 3), "#c8a470", 2, width=1.3, outline=edge) + board + grass_tuft(6, 1, 0.7)


def ivy(rng):
    drawing = ""
    for x, count in ((-9, 7), (10, 4)):
        drawing += line(f"M{x},-2q5,{count * 6} 0,{count * 12}", "#2f7a28", 2)
        for index in range(count):
            angle = (35 if index % 2 else 145) + rng.uniform(-12, 12)
            drawing += leaf(x + 2, 8 + index * 12, 13, angle, width=1.1)
    return drawing


def glow_worms(rng):
    lights = [(x, rng.uniform(-12, 12)) for x in (-13, 1, 13)]
    return "".join(glow(x, y, 12, "#d8f070", 0.5) + spot(x, y, 1.8, 1.8, "#f4ffc0") for x, y in lights)


def shelf_fungus(_):
    shape = "M-14,0C-12,-11 12,-11 14,0Q0,5 -14,0Z"
    shelf = (
        spot(1, 4, 14, 4, "#24120e", 0.35) + fill(shape, "#94684a") + clip(shape, line("M-14,0Q0,4 14,0", "#c8a078", 3))
    )
    return place(shelf, -5, -8) + place(shelf, 8, 4, 0.8) + place(shelf, -7, 14, 0.6)
