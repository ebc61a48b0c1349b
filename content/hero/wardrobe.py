"""The picture on each outfit's row in the wardrobe: Fendrel leaping after that outfit's seed."""

from assetbuild.draw import Picture, brush, glow, place, shrink, spark
from content.hero import moves
from content.hero.forms import BIG
from content.hero.outfits import OUTFITS
from content.hero.portraits import portrait

SHEET = "wardrobe"

# The picture covers the right half of the row, whose texts reach 100 pixels into it.
ROW_SIZE = (300, 184)
FEET = (178, 160)


def frames():
    return {f"inventory_bg_skin_{number}": _row(outfit) for number, outfit in enumerate(OUTFITS, 1)}


def _row(outfit):
    seed = glow(0, 0, 64, outfit.shine, 0.9) + place(outfit.seed(), rotate=18) + spark(30, -30, 13) + spark(-32, 24, 8)
    scene = (
        glow(0, -125, 150, outfit.shine, 0.5)
        + brush("72,-112,1 100,-146,5 134,-160,9", "#fff", 0.7)
        + portrait(outfit, BIG, moves.jump, moment=1)
        + place(seed, 150, -162, 1.15)
    )
    return Picture.sized(place(shrink(scene, 0.5), *FEET), *ROW_SIZE)
