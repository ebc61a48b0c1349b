"""Grokkar's outfits: a plain one for when he has no weapon, then one for each zone and its weapon. Hats stay low and
blunt, since his head is where to land.
"""

from collections.abc import Callable
from dataclasses import dataclass

from assetbuild.draw import box, brush, darken, ellipse, fill, flower, glint, glow, leaf, lighten, limb, line, place
from assetbuild.draw import polar, polygon, puff, seeded, solid, spark, spot, star, star_points
from content.boss import missiles
from content.boss.body import INK, IVORY, crystal
from content.enemies import beetle

GOLD = "#f4c23c"
SNOW = "#f4fbff"
CAP = "M-46,-38C-44,-76 44,-80 52,-40Q4,-54 -46,-38Z"
PAULDRON = "M-144,-204C-146,-262 -62,-276 -48,-224Q-100,-226 -144,-204Z"
HAIR = "-42,-42 -26,-60 2,-67 28,-61 46,-44 22,-47 0,-45 -20,-45"
MANTLE = "-138,-214 -132,-240 -110,-256 -84,-259 -60,-248 -54,-230 -74,-227 -96,-220 -118,-224"


@dataclass(frozen=True)
class Outfit:
    stone: str
    gem: str
    cloth: str
    trim: str
    hat: Callable  # about the middle of the face
    mantle: Callable  # on the near shoulder
    back: Callable  # behind everything
    held: Callable | None  # about its own middle; None for an empty hand


def studs(colour, *points):
    return "".join(solid(ellipse(x, y, 4.5), colour, 1, width=1.1) for x, y in points)


def brim(colour, marks=""):
    return solid(limb("-48,-39,6 2,-48,7 54,-41,6"), colour, 3, marks, width=2)


def pauldron(colour, edge, marks=""):
    plate = solid(PAULDRON, colour, 7, marks + glint(-116, -240, 10, 4))
    return plate + solid(limb("-144,-205,5.5 -98,-220,6 -48,-224,5.5"), edge, 2, width=2)


def crystals(colour):
    return crystal(-62, -236, 70, -16, colour) + crystal(-36, -244, 48, 8, colour)


def cape(colour, lining):
    hem = line("M-166,-50l26,14l18,-14l28,20l22,-16l32,10", lining, 12)
    shape = "M-20,-250Q-120,-270 -146,-190Q-160,-120 -170,-50l30,18l18,-14l28,20l22,-16l32,10L20,-200Z"
    return solid(shape, colour, 10, hem)


def moss_mantle():
    toadstool = line("M-86,-254v-12", IVORY, 6) + solid("M-100,-264Q-86,-288 -72,-264Z", "#f0a03a", 2, width=1.8)
    return solid(puff(MANTLE), "#76ac3c", 5) + flower(-112, -242, 9, "#fff") + toadstool


def turban():
    wraps = line("M-44,-46Q-6,-56 26,-80M-20,-44Q20,-52 44,-68M-44,-60Q-20,-66 -2,-82", "#c8a878", 2.4)
    tail = solid("M-40,-52Q-70,-44 -74,-6L-56,-14L-50,-2Q-48,-26 -34,-38Z", "#e8604a", 4)
    cloth = solid("M-48,-38C-64,-90 58,-98 55,-40Q4,-52 -48,-38Z", IVORY, 7, wraps)
    return (
        tail
        + cloth
        + solid(ellipse(22, -58, 12), GOLD, 2, width=1.6)
        + solid(ellipse(22, -58, 7), "#2cc8c0", 2, width=1)
    )


def cactus():
    ribs = line("M-66,-312V-240M-94,-296v16", "#2c6a3c", 2)
    arm = solid(limb("-66,-268,9 -90,-274,9 -95,-296,9"), "#58a850", 3, ribs)
    return arm + solid(limb("-64,-230,15 -66,-302,15"), "#58a850", 5, ribs) + flower(-64, -318, 11, "#ff7a9c")


def plumes():
    quills = zip(missiles.QUILL_COLOURS, (-84, -60, -36, -12))
    return "".join(place(missiles.plume(colour), -44, -232, 1.35, angle) for colour, angle in quills)


def leaf_crown():
    leaves = "".join(leaf(x, -46, 36, angle, "#8cd03c") for x, angle in ((-26, -150), (-8, -120), (26, -50), (8, -85)))
    return leaves + brim("#d8483c", line("M-40,-38l10,-10l10,6l10,-10l10,8l10,-10l10,10l10,-8l10,10l10,-6", IVORY, 2.6))


def orchid_mantle():
    leaves = "".join(leaf(-92, -244, 58, angle, "#48c068") for angle in (175, 25, 140, 60, 100))
    return leaves + flower(-92, -244, 18, "#f078d0")


def miner_helmet():
    lamp = solid(ellipse(24, -62, 13), "#6a6480", 2, width=1.8) + glow(25, -62, 30, "#fff2a0", 0.9)
    return (
        solid(CAP, "#f0a82c", 6, glint(-20, -60, 10, 3)) + brim("#d88420") + lamp + spot(25, -62, 8.5, 8.5, "#fffbe0")
    )


def geode():
    roots = ((-122, -228, 36, -44), (-72, -238, 34, 24), (-98, -234, 52, -12))
    return "".join(crystal(*root, "#5ce0f0") for root in roots)


def horned_helmet():
    horns = ("-38,-50,10 -66,-56,8 -76,-80,1.5", "42,-52,10 68,-58,8 76,-82,1.5")
    iron = solid(CAP, "#4a4258", 6, glint(-18, -60, 10, 3)) + brim("#b8642c")
    return "".join(solid(limb(horn), IVORY, 3) for horn in horns) + iron + studs(GOLD, (-26, -44), (4, -48), (34, -45))


def lava_mantle():
    veins = "M-132,-216l14,-14l14,4l8,-22M-104,-226l22,-8l14,6"
    return pauldron("#3c3448", "#b8642c", line(veins, "#ff5a1c", 6) + line(veins, "#ffe066", 2.2))


def chimney():
    flame = place(missiles.flame(), -60, -292, 0.62, 90)
    return (
        flame
        + solid(polygon("-84,-236 -78,-292 -42,-292 -34,-240", 5), "#4a4258", 5)
        + solid(box(-84, -298, 48, 13, 5), "#b8642c", 3)
    )


def top_hat():
    crown = solid("M-30,-46L-36,-88Q4,-98 44,-88L38,-46Z", "#34306a", 6, fill(box(-40, -66, 90, 13), GOLD))
    return crown + solid(limb("-56,-46,4 2,-47,7 62,-48,4"), "#34306a", 3, width=2) + star(24, -62, 12)


def epaulette():
    tassels = "".join(solid(limb([(x, -226, 5), (x - 3, -198, 4)]), GOLD, 2, width=1.4) for x in range(-132, -52, 13))
    return tassels + solid(ellipse(-94, -236, 46, 17), "#34306a", 5, line(ellipse(-94, -236, 37, 10), GOLD, 3))


def starry_cape():
    return cape("#3c3c94", GOLD) + "".join(spark(x, y, 8) for x, y in ((-152, -76), (-146, -150), (-70, -58)))


def crested_helmet():
    bristles = line("M-44,-62l-16,-12M-26,-70l-10,-16M-4,-72l-2,-20M16,-72l6,-18", "#7a1c20", 2)
    crest = solid("M-48,-44L-76,-52C-66,-96 10,-104 42,-82L28,-60Z", "#d8483c", 5, bristles)
    return crest + solid(CAP, "#48b098", 6, glint(-18, -58, 10, 3)) + brim(GOLD)


def column():
    flutes = line("M-76,-300V-230M-62,-300V-230M-48,-300V-230", "#a88858", 3)
    shaft = solid(polygon("-88,-230 -88,-296 -72,-308 -60,-294 -48,-302 -36,-286 -36,-230", 3), "#f0dcb0", 6, flutes)
    return place(shaft, 34, -8, rotate=-8)


def fur_hat():
    dome = solid(CAP, "#e8648c", 6, line("M-34,-60l10,6l10,-10l10,8l10,-10l10,10l10,-6l10,8", SNOW, 3))
    band = puff("-52,-42 -32,-54 -8,-57 16,-57 40,-55 58,-44 36,-41 12,-44 -12,-43 -34,-38")
    return solid(ellipse(0, -76, 12), SNOW, 4, outline="#4a6a9c") + dome + solid(band, SNOW, 4, outline="#4a6a9c")


def snow_mantle():
    icicles = "".join(
        crystal(x, -228, length, 180, "#9ce8f8", 0.16) for x, length in ((-126, 44), (-102, 36), (-76, 30))
    )
    return icicles + solid(puff(MANTLE), SNOW, 6, outline="#4a6a9c")


def pumpkin_lid():
    ribs = line("M-20,-44Q-22,-64 -4,-74M24,-46Q26,-64 8,-74", "#a8480c", 2.4)
    lid = "M-50,-36C-52,-82 52,-86 56,-38L42,-48L30,-42L16,-52L2,-44L-12,-52L-26,-42L-38,-48Z"
    return solid(limb("2,-68,6 0,-82,4.5 -10,-88,4"), "#5a8a3c", 2, width=1.8) + solid(lid, "#f08a2c", 6, ribs)


def candles():
    def candle(x, top):
        fire = glow(x, top - 12, 24, "#8cf8a0", 0.9) + brush([(x, top - 7, 6), (x + 2, top - 26, 0.5)], "#d8ffd0")
        return solid(box(x - 8, top, 16, -232 - top, 4), IVORY, 3, width=1.8) + fire

    return candle(-116, -270) + candle(-90, -286) + solid(puff(MANTLE), "#e8dcc0", 5)


def crown():
    shape = "M-40,-42L-48,-78L-22,-62L4,-84L30,-62L56,-78L48,-44Q4,-52 -40,-42Z"
    pearls = "".join(solid(ellipse(x, y, 7), SNOW, 2, width=1.4) for x, y in ((-48, -78), (4, -84), (56, -78)))
    return solid(shape, GOLD, 5, glint(-24, -54, 8, 3)) + pearls + solid(ellipse(4, -60, 7), "#e8487c", 2, width=1.3)


def sunburst():
    rays = solid(polygon(star_points(-30, -226, 104, 80, 14), 3), GOLD, 6)
    beads = studs(SNOW, *(polar(66, angle, -30, -226) for angle in range(0, 360, 24)))
    return cape("#8c5cd0", SNOW) + rays + spot(-30, -226, 74, 74, darken(GOLD, 0.15)) + beads


def cloud_mantle():
    bolt = solid("M-108,-228H-86L-94,-208H-82L-108,-174L-102,-200H-114Z", "#ffdc3a", 2, width=1.8)
    return bolt + solid(puff(MANTLE, 0.7), lighten("#ffd0c0", 0.5), 7, outline="#8c5c9c")


def moss_hair():
    return solid(puff(HAIR), "#76ac3c", 4)


def brass_mantle():
    return pauldron("#2cb8b0", GOLD, studs(GOLD, (-120, -230), (-96, -240), (-72, -240)))


def bronze_mantle():
    return pauldron("#48b098", GOLD, line("M-130,-224v-12h14v8h10v-16h14v12h10v-14h14v14", INK, 2.2, 0.6))


def rolled_beetle():
    return place(beetle.dome(), 0, 38, 0.9)


HIDE = "#c48c52"
PELT = (
    "-142,-210 -138,-240 -118,-258 -88,-264 -60,-254 -50,-232 -56,-212 -66,-222 -76,-206 -88,-218 -100,-204 -112,-218"
)
PELT += " -124,-204 -132,-218"


def headband():
    stitches = line("M-36,-40l6,-4M-16,-44l6,-3M6,-46l6,-2M28,-45l6,-1", darken(HIDE, 0.55), 2)
    tails = solid(limb("-50,-42,6 -68,-30,5 -78,-8,2"), darken(HIDE, 0.12), 3, width=1.8)
    tails += solid(limb("-48,-40,5 -56,-22,4 -54,-2,1.5"), HIDE, 3, width=1.8)
    band = solid(limb("-50,-41,7 2,-49,8 54,-42,7"), HIDE, 3, stitches + glint(-14, -48, 10, 2), width=2)
    return tails + band + solid(ellipse(-50, -42, 9, 7), darken(HIDE, 0.08), 2, glint(-53, -45, 3, 2), width=1.8)


def pelt():
    rng = seeded("grokkar pelt")
    spots = "".join(
        spot(rng.uniform(-130, -66), rng.uniform(-250, -222), rng.uniform(5, 9), rng.uniform(3, 5), "#6a4230", 0.45)
        for _ in range(6)
    )
    cord = line("M-140,-220Q-98,-206 -54,-228", "#7a5434", 3.4) + line("M-140,-220Q-98,-206 -54,-228", "#e8c890", 1.2)
    return solid(polygon(PELT, 5), "#d8b07c", 6, spots + glint(-104, -248, 14, 4)) + cord


def bedroll():
    wound = line("M-134,-282Q-122,-272 -132,-258Q-142,-250 -140,-270", darken(HIDE, 0.45), 2.4)
    roll = solid(limb("-126,-270,17 -34,-286,17"), "#a07c56", 6, line("M-116,-284l78,-14", "#fff3da", 1.6, 0.5))
    straps = line("M-100,-292l4,34M-58,-300l4,34", "#6a4230", 5) + line("M-100,-292l4,34M-58,-300l4,34", HIDE, 2)
    return roll + straps + solid(ellipse(-128, -270, 11, 17), lighten("#a07c56", 0.2), 3, wound, width=2)


PLAIN = Outfit("#a3978a", "#8ee0ff", "#8c6a4a", "#d9bf8f", headband, pelt, bedroll, None)

OUTFITS = (
    Outfit(
        "#8f98a6", "#ffb03a", "#b0503a", "#dcb872", moss_hair, moss_mantle, lambda: crystals("#ffb03a"), missiles.stone
    ),
    Outfit("#c8906a", "#3ce0d0", "#2ca8a8", GOLD, turban, brass_mantle, cactus, rolled_beetle),
    Outfit("#6c9488", "#f078d0", "#e8a02c", "#8cd03c", leaf_crown, orchid_mantle, plumes, missiles.quill_fan),
    Outfit("#7c7cb0", "#5ce0f0", "#8a5a38", "#c8c8d8", miner_helmet, geode, lambda: crystals("#b88cf8"), missiles.sack),
    Outfit("#6c6070", "#ff7a1c", "#c8381c", "#f0a03a", horned_helmet, lava_mantle, chimney, missiles.crucible),
    Outfit("#8c9cc0", "#ffe45a", "#b02c50", GOLD, top_hat, epaulette, starry_cape, missiles.piano),
    Outfit("#c4ac84", "#5cf0c0", "#c03c34", GOLD, crested_helmet, bronze_mantle, column, missiles.orb),
    Outfit("#84b4d4", "#ff8cb0", "#5c5cb0", SNOW, fur_hat, snow_mantle, lambda: crystals("#9ce8f8"), missiles.urchin),
    Outfit(
        "#9480a8",
        "#7cf890",
        "#3c7c5c",
        "#c8c8d8",
        pumpkin_lid,
        candles,
        lambda: cape("#6a2c70", "#7cf890"),
        missiles.coil,
    ),
    Outfit("#c8c0dc", "#ffc02c", "#7c48c8", GOLD, crown, cloud_mantle, sunburst, missiles.disk),
)
