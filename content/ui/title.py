"""The title picture: Fendrel bounds out of the wood, after a trail of coins.

Every window shows the middle 1280 x 720. The prompt is written in black on the path, 675 to 795 from the top.
"""

from assetbuild.draw import (
    Picture,
    blur,
    brush,
    clip,
    contact_shadow,
    crescent,
    drop_shadow,
    fill,
    flower,
    foliage,
    glow,
)
from assetbuild.draw import grass_tuft, hill, leaf, linear, place, seeded, spark, spot, stone, thicken
from content.hero import moves
from content.hero.portraits import portrait
from content.ui.icons import icon
from content.ui.logo import logo
from content.ui.popups import confetti
from content.zones.meadow import props
from content.zones.meadow.backgrounds import morning_far
from content.zones.meadow.palette import LEAVES, PETALS

WIDTH, HEIGHT = 1680, 960
PATH = (
    "M1130,596C1010,600 800,612 700,650C600,690 600,760 520,830C470,880 400,920 330,970H1330"
    "C1240,900 1130,830 1090,760C1060,700 1010,670 1050,636C1070,618 1130,606 1180,597Z"
)
SHADED_LEAVES = ("#1f6a48", "#2f8a4c", "#4cac50")


def enlarged(drawing, x, y, scale, flip=False):
    """A prop of the meadow brought close, without its outlines growing heavy."""
    return place(thicken(drawing, scale**-0.4), x, y, scale, flip=flip)


def _lawn(rng):
    ridge = "-40,600 200,590 500,622 800,612 1150,592 1450,610 1720,580"
    drawing = hill(ridge, HEIGHT + 10, linear("#b4e470", "#7ccc48", "#4ca83c"), "#f0ffb8")
    for _ in range(26):
        x, y = rng.uniform(0, WIDTH), rng.uniform(650, HEIGHT)
        drawing += spot(x, y, rng.uniform(50, 130), (y - 560) * 0.04, rng.choice(("#d4f484", "#3c9838")), 0.25)
    ruts = "".join(
        spot(rng.uniform(450, 1250), rng.uniform(630, 950), rng.uniform(14, 50), rng.uniform(2, 4), "#e4c088", 0.3)
        for _ in range(46)
    )
    drawing += fill(PATH, linear("#fcf2cc", "#fdeec0", "#f4d89c")) + clip(
        PATH, ruts + crescent(PATH, 5, 7, "#b88c4c", 0.4)
    )
    return drawing + "".join(
        stone(rng, x, y, r, r * 0.6, "#dcc098")
        for x, y, r in ((600, 850, 13), (626, 864, 7), (1096, 868, 11), (1052, 730, 6))
    )


def _wildflowers(rng):
    """They grow on both sides of the path, larger towards the viewer."""
    drawing = ""
    for y in range(640, HEIGHT + 20, 4):
        verge = 230 + max(0, y - 720) * 1.15
        x, scale = 840 + rng.choice((-1, 1)) * rng.uniform(verge, 840), 0.5 + (y - 620) / 230
        plant = grass_tuft(0, 0) if y % 12 else props.posy(rng, rng.sample(PETALS, 3))
        drawing += enlarged(plant, x, y, scale)
    return drawing


def _trees(rng):
    drawing = enlarged(props.blossom_tree(rng), 1400, 634, 1.25) + enlarged(props.fence(rng), 1270, 640, 1.2)
    drawing += enlarged(props.bush(rng), 300, 640, 1.7)
    for x, y, scale, flip in ((130, 730, 2.5, False), (1600, 740, 2.3, True)):
        drawing += contact_shadow(x, y, 190, 26, "#1c5c30") + enlarged(props.oak(rng), x, y, scale, flip)
        drawing += "".join(
            enlarged(grass_tuft(0, 0), x + offset, y + 4, rng.uniform(1.2, 2)) for offset in range(-130, 140, 26)
        )
    drawing += enlarged(props.sunflowers(rng), 1440, 770, 1.7) + enlarged(props.toadstools(rng), 230, 800, 2.6)
    return drawing + contact_shadow(1290, 790, 60) + place(icon("mushroom", 104), 1290, 744, rotate=6)


def undergrowth(rng):
    """Dark leaves close to the eye, which frame the lower corners."""
    drawing = ""
    for x, y, reach in (
        (30, 890, 130),
        (190, 935, 120),
        (350, 985, 100),
        (1650, 890, 130),
        (1500, 940, 120),
        (1350, 990, 100),
    ):
        drawing += "".join(
            leaf(x, y, reach * rng.uniform(0.9, 1.2), angle, LEAVES[0], 2, 0.2) for angle in range(-160, -10, 24)
        )
        drawing += foliage(rng, x, y + 20, reach * 0.9, 60, SHADED_LEAVES, 13)
        drawing += flower(x + rng.uniform(-70, 70), y - 30, 20, rng.choice(PETALS), width=2)
    return drawing


def _hero(rng):
    leaping = portrait(move=lambda form: moves.jump(form) + moves.face("open", "grin"), moment=0.8)
    wake = "".join(
        brush([(x, y, 0.5), (x + 40, y - 56, 4), (x + 100, y - 96, 0.5)], "#fff", 0.7)
        for x, y in ((270, 770), (330, 790), (236, 716))
    )
    drawing = contact_shadow(480, 790, 120, 16, "#1c5c30") + blur(glow(470, 500, 270, "#fffbd8", 0.6), 2) + wake
    drawing += place(confetti(rng, 150, 240, 9), 280, 560)
    return drawing + drop_shadow(enlarged(leaping, 466, 732, 1.56), 4, 8, 6, "#14402c", 0.25)


def _coins():
    trail = (
        (716, 540, 66, -14),
        (812, 508, 58, 10),
        (900, 500, 50, -8),
        (978, 512, 42, 14),
        (1042, 536, 34, -10),
        (1090, 564, 26, 8),
    )
    return "".join(
        glow(x, y, size, "#fff4b0", 0.7)
        + place(icon("coin", size), x, y, rotate=angle)
        + spark(x + size * 0.36, y - size * 0.36, size * 0.2)
        for x, y, size, angle in trail
    )


def pictures():
    rng = seeded("title")
    drawing = (
        place(morning_far(rng), -42, HEIGHT - 10, 1.05)
        + _lawn(rng)
        + _wildflowers(rng)
        + _trees(rng)
        + undergrowth(rng)
    )
    drawing += _coins() + _hero(rng) + place(logo(), 936, 322, 0.88)
    return {"images/bg_start.jpg": Picture.sized(drawing, WIDTH, HEIGHT)}
