"""The five outfits.

Hats are drawn on the head, capes and collars about the neck, and garments over a torso whose hips are at (0, 0).
"""

from dataclasses import dataclass
from typing import Callable

from assetbuild.draw import blob, brush, darken, ellipse, fill, fur, glint, leaf, lighten, limb, line
from assetbuild.draw import linear, place, polygon, puff, seeded, solid, spark, spot, star
from content.hero import seeds
from content.hero.forms import CREAM, FUR

GOLD = "#ffc23a"
MOSS = "#62a436"
TURQUOISE = "#22b3b0"
CORAL = "#ee6048"
LINEN = "#fbf0d8"
GLACIER = "#3f8fe0"
BERRY = "#d9384e"
SNOW = "#f6fbff"
MIDNIGHT = "#4446b0"
PLUM = "#8a54cc"
HIDE = "#94562e"
SCARLET = "#e8402e"
SLATE = "#4a6a96"

CLOAK = "M8,-4C-14,-14 -40,0 -52,22Q-62,42 -70,58Q-58,68 -46,62Q-34,72 -20,62Q-6,64 2,52C12,36 14,14 8,-4Z"


def _nothing(*_):
    return ""


@dataclass(frozen=True)
class Outfit:
    """`hat` is told whether it is seen from behind, and `drape` is how many degrees the cape hangs from upright.

    `petals` and `shine` colour the flower form.
    """

    name: str
    cape: Callable
    collar: Callable
    seed: Callable
    petals: str
    shine: str
    hat: Callable = _nothing
    garment: Callable = _nothing
    drape: float = 27
    sleeve: str = FUR
    trousers: str = FUR
    gloves: str = CREAM
    boots: str = CREAM


def clasp(colour=GOLD):
    return solid(ellipse(8, 13, 5.4), colour, 2, width=1.4)


def _muffler(colour, marks=""):
    return solid(limb("-20,5,7 0,12,8.5 21,7,7"), colour, 3, marks, 2)


def band(top, bottom, colour):
    """A level stripe round the torso."""
    return fill(
        f"M-40,{top}Q0,{top + 8} 40,{top}V{bottom}Q0,{bottom + 8} -40,{bottom}Z",
        colour,
        outline=darken(colour, 0.7),
        width=1,
    )


def _leaf_cape():
    shape = (
        "M6,-4C-14,-12 -42,-2 -54,14L-47,16Q-60,26 -63,38L-55,37Q-62,50 -70,62C-52,66 -40,62 -32,58L-32,64"
        "C-4,56 16,30 6,-4Z"
    )
    veins = line("M0,0Q-26,26 -64,58M-16,16L-42,13M-30,30L-52,31M-16,16L-12,40M-32,31L-30,52", lighten(MOSS, 0.5), 2.4)
    return solid(shape, MOSS, 6, veins)


def _leaf_collar():
    return leaf(8, 12, 34, 180, MOSS, 2.2, 0.4) + leaf(8, 12, 21, -8, MOSS, 2.2, 0.42) + clasp()


def _dune_wrap(from_behind):
    folds = line("M-40,-28Q-4,-34 22,-62M-30,-48Q-10,-48 2,-64M42,-32Q20,-38 6,-48", darken(LINEN, 0.3), 2.2)
    tail = solid("M-38,-28Q-60,-24 -70,-4L-58,-6L-56,6Q-42,-6 -34,-22Z", TURQUOISE, 3, width=2)
    wrap = solid(blob("-44,-26 -36,-52 -4,-66 30,-60 43,-36 4,-36"), LINEN, 6, folds, outline="#7a4a2c")
    band = solid(limb("-42,-23,5 -18,-35,6 14,-40,6 40,-33,4.5"), TURQUOISE, 2, width=1.8)
    jewel = solid(ellipse(15, -44, 8, 9.5), GOLD, 2, spot(15, -44, 4.6, 6, CORAL) + glint(13, -47, 2, 1.2), 1.5)
    return tail + wrap + band + ("" if from_behind else jewel)


def _dune_cloak():
    hem = line("M-74,46Q-36,66 12,38", LINEN, 13) + line(
        "M-68,48l8,8l5,-7l9,8l6,-8l9,6l5,-9l9,4l3,-9l9,2", TURQUOISE, 3.4
    )
    return solid(CLOAK, CORAL, 6, hem + line("M-6,4Q-26,18 -38,42M-2,10Q-12,24 -14,42", darken(CORAL, 0.4), 2))


def _dune_tunic():
    return band(-70, 0, LINEN) + line("M8,-56V-24", TURQUOISE, 3.4) + band(-20, -8, CORAL) + band(0, 20, TURQUOISE)


def _bobble_hat(_from_behind):
    knit = line("M-36,-46l8,-8l7,6l8,-9l8,7l8,-8l8,8l8,-5l7,9", SNOW, 3.6)
    dome = solid("M-40,-28C-42,-58 -20,-72 0,-72C22,-72 40,-58 40,-36Z", BERRY, 6, knit)
    ribs = line("".join(f"M{x},-52v36" for x in range(-36, 40, 9)), "#b4cce4", 1.8)
    brim = solid(limb("-41,-25,7 -16,-37,7.5 14,-41,7.5 39,-35,6"), SNOW, 3, ribs, 2, "#4a5a86")
    return dome + brim + solid(fur(seeded("bobble"), -2, -79, 10, 10, 9, 4), SNOW, 4, width=2, outline="#4a5a86")


def _frost_cloak():
    trim = puff("-76,56 -66,48 -52,52 -38,54 -22,52 -8,46 4,44 6,56 -6,66 -22,71 -40,72 -58,70 -72,66")
    flake = "".join(place(line("M0,-10V10", SNOW, 2.6), -30, 28, rotate=angle) for angle in (0, 60, 120))
    return solid(CLOAK, GLACIER, 6, flake) + solid(trim, SNOW, 4, width=2, outline="#4a5a86")


def _frost_jumper():
    pattern = line("M-30,-26l8,-8l8,9l8,-9l8,9l8,-9l8,9l8,-9l8,8", SNOW, 3.6)
    return band(-70, -6, GLACIER) + pattern + band(-12, -3, SNOW) + band(-3, 20, SLATE)


def _frost_scarf():
    end = solid(polygon("6,12 19,11 23,34 9,36", 3), BERRY, 2, line("M4,27l22,-2", SNOW, 3.4), 1.8)
    return end + _muffler(BERRY, line("M-12,0l-3,22M2,0v24M15,0l3,22", SNOW, 3.4))


def _mage_hat(from_behind):
    cone = "M-27,-40C-22,-64 -16,-84 -6,-100C-2,-108 -14,-110 -24,-106C-14,-124 14,-122 17,-98C19,-80 24,-62 29,-46Z"
    marks = line("M-30,-48Q0,-48 32,-55", GOLD, 9) + spark(-6, -72, 6, "#ffe9a0") + spark(8, -92, 4.5, "#ffe9a0")
    brim = solid(blob("-56,-26 -30,-44 8,-50 42,-48 54,-38 14,-34 -22,-28"), MIDNIGHT, 4)
    return brim + solid(cone, MIDNIGHT, 6, marks) + star(-26, -100, 8) + ("" if from_behind else star(12, -53, 9))


def _mage_cloak():
    stars = "".join(
        spark(x, y, size, "#ffe27a") for x, y, size in ((-26, 16, 7), (-46, 42, 8), (-16, 42, 6), (-40, 22, 3))
    )
    return solid(CLOAK, MIDNIGHT, 6, stars + line("M-70,58Q-58,68 -46,62Q-34,72 -20,62Q-6,64 2,52", GOLD, 9))


def _mage_robe():
    return band(-70, 20, PLUM) + line("M9,-60V16", GOLD, 4) + band(-17, -10, MIDNIGHT) + spot(9, -9, 5, 5, GOLD)


def _flying_cap(from_behind):
    shape = "M-46,8C-52,-34 -30,-52 2,-52C24,-52 38,-42 42,-28C20,-38 -14,-38 -26,-22Q-28,-6 -32,8Q-39,15 -46,8Z"
    if from_behind:
        shape = "M-46,6C-50,-34 -30,-52 0,-52C30,-52 50,-34 46,6Q40,12 32,4Q0,-6 -32,4Q-40,12 -46,6Z"
    strap = line("M-50,-24Q-16,-46 44,-40" if not from_behind else "M-50,-24Q0,-32 50,-24", "#4a2c20", 8)
    cap = solid(shape, HIDE, 5, strap + spot(-39, 2, 2.6, 2.6, GOLD))
    if from_behind:
        return cap

    def lens(x, y, across):
        glass = spot(x, y, across - 4, 8, linear("#e6fbff", "#48b8ea")) + glint(x - 3, y - 3, 3.4, 1.8)
        return solid(ellipse(x, y, across, 12), GOLD, 2, width=1.8, over=glass)

    return cap + lens(29, -46, 10) + lens(5, -46, 13)


def _flying_scarf():
    def end(shape, colour):
        return solid(shape, colour, 4, line("M-76,26L-44,62M-44,52L-12,62", LINEN, 4))

    lower = end("M2,2C-8,22 -26,30 -38,66L-28,62L-22,72C-14,44 2,34 8,4Z", darken(SCARLET, 0.15))
    return lower + end(
        "M4,-4C-24,-6 -34,20 -50,26Q-66,34 -78,46L-65,47L-66,60C-52,44 -36,44 -24,30Q-10,12 6,10Z", SCARLET
    )


def _flying_jacket():
    fleece = brush("9,-62,7 10,-36,4.5 9,-8,3.4", LINEN) + "".join(spot(19, y, 2.2, 2.2, GOLD) for y in (-36, -24))
    return band(-70, -6, HIDE) + fleece + band(-12, -4, LINEN) + band(-4, 20, SLATE)


MEADOW = Outfit("meadow", _leaf_cape, _leaf_collar, seeds.sun_seed, petals="#ff6fa8", shine="#ffd23a", drape=42)
DUNE = Outfit(
    "dune",
    _dune_cloak,
    lambda: _muffler(CORAL) + clasp(TURQUOISE),
    seeds.cactus_seed,
    petals="#b870ff",
    shine="#9cf04a",
    hat=_dune_wrap,
    garment=_dune_tunic,
    trousers=TURQUOISE,
    boots="#e0a040",
)
FROST = Outfit(
    "frost",
    _frost_cloak,
    _frost_scarf,
    seeds.ice_seed,
    petals="#ff7a9c",
    shine="#7ceaff",
    hat=_bobble_hat,
    garment=_frost_jumper,
    sleeve=GLACIER,
    trousers=SLATE,
    gloves=BERRY,
    boots=SNOW,
)
NIGHT = Outfit(
    "night",
    _mage_cloak,
    lambda: _muffler(MIDNIGHT) + star(8, 14, 9),
    seeds.moon_seed,
    petals="#ffb820",
    shine="#e0a0ff",
    hat=_mage_hat,
    garment=_mage_robe,
    sleeve=PLUM,
    trousers=PLUM,
    boots=MIDNIGHT,
)
SKY = Outfit(
    "sky",
    _flying_scarf,
    lambda: _muffler(SCARLET),
    seeds.dandelion_seed,
    petals="#38c0f4",
    shine="#ffb060",
    hat=_flying_cap,
    garment=_flying_jacket,
    sleeve=HIDE,
    trousers=SLATE,
    boots="#70402a",
)
# In the order of "skins" in character.json.
OUTFITS = (MEADOW, DUNE, FROST, NIGHT, SKY)
