"""The cards that stand in for ads on the desktop: Fendrel shows off his wardrobe."""

from assetbuild.draw import (
    Picture,
    box,
    clip,
    cloud,
    contact_shadow,
    fill,
    flower,
    foliage,
    grass_tuft,
    hill,
    lettering,
    line,
    linear,
    place,
    seeded,
    shrink,
    spark,
)

from content.hero.outfits import DUNE, FROST, MEADOW, NIGHT, SKY
from content.hero.portraits import face, portrait
from content.ui.controls import bar_bed, bar_filling, round_face
from content.ui.glyphs import glyph
from content.ui.palette import GREEN, ORANGE, RED
from content.ui.panels import panel, plate, sunburst

WIDTH, HEIGHT = 1000, 660
VIEW = box(-420, -250, 840, 408, 22)
# src/sdk/java/AdCard.cpp lays the bar and the seconds over these places.
BAR_X, BAR_Y, BAR_WIDTH, BAR_HEIGHT = -56, 232, 700, 24
DIAL_X, DIAL_Y, DIAL_RADIUS = 368, 212, 46

TITLE_PAINT = linear("#fffbe6", "#ffd84a", "#ff9a2c")
TITLE_OUTLINE = "#6a2410"
# Outfit, x, y of the feet, scale: the back row first.
LINE_UP = (
    (NIGHT, -318, 112, 0.72),
    (SKY, 322, 112, 0.72),
    (DUNE, -168, 128, 0.8),
    (FROST, 176, 128, 0.8),
    (MEADOW, 4, 146, 0.92),
)


def _meadow():
    rng = seeded("ad meadow")
    drawing = fill(VIEW, linear("#3f9fe8", "#9adcf8", "#fff2c8")) + place(sunburst(620, "#fffbe0"), 0, 40)
    drawing += cloud(-350, -90, 0.7) + cloud(350, -110, 0.8) + cloud(190, -20, 0.45, opacity=0.8)
    drawing += hill("-440,10 -280,-26 -90,20 120,0 300,-30 440,6", 170, linear("#93d0b4", "#c6ecc0"), "#dcf6d8")
    drawing += "".join(foliage(rng, x, 56, 84, 52) for x in (-420, -250, 260, 420))
    drawing += hill("-440,84 -220,66 0,78 220,64 440,86", 170, linear("#8ad444", "#4ea634"), "#c4f06a")
    drawing += "".join(grass_tuft(x, rng.uniform(140, 158)) for x in (-396, -250, -84, 96, 252, 392))
    return drawing + "".join(
        flower(x, rng.uniform(132, 148), 8, colour)
        for x, colour in ((-370, "#fff"), (-280, "#ff8fb8"), (284, "#fff"), (366, "#ff8fb8"))
    )


def _line_up():
    return "".join(
        contact_shadow(x, y, 70 * scale) + place(shrink(portrait(outfit), scale), x, y, flip=x > 100)
        for outfit, x, y, scale in LINE_UP
    )


def _title(x, y, size, arch=0):
    return lettering("Super Fendrel", x, y, size, TITLE_PAINT, TITLE_OUTLINE, arch=arch)


def _poster():
    sparks = "".join(spark(*place_and_size) for place_and_size in ((-362, -204, 16), (-330, -226, 8), (340, -160, 12)))
    view = clip(VIEW, _meadow() + _line_up() + _title(0, -146, 88, arch=22) + sparks) + line(VIEW, "#7a4420", 5)
    bed = place(
        bar_bed(BAR_WIDTH + 20, BAR_HEIGHT + 20).drawing, BAR_X - BAR_WIDTH / 2 - 10, BAR_Y - BAR_HEIGHT / 2 - 10
    )
    dial = place(round_face(DIAL_RADIUS, ORANGE), DIAL_X, DIAL_Y)
    return place(panel(WIDTH, HEIGHT), -WIDTH / 2, -HEIGHT / 2) + view + bed + dial


def _banner():
    heads = "".join(place(shrink(face(outfit), 0.3), x, 50, flip=x > 240) for outfit, x in ((MEADOW, 58), (FROST, 422)))
    return plate(480, 80) + heads + _title(240, 49, 38)


def _round(radius, colour, symbol):
    return Picture.centred(round_face(radius, colour, glyph(symbol, radius * 0.84)), 2 * radius, 2 * radius)


def pictures():
    return {
        "images/ad_poster.png": Picture.centred(_poster(), WIDTH, HEIGHT),
        "images/ad_bar.png": bar_filling(BAR_WIDTH, BAR_HEIGHT),
        "images/ad_close.png": _round(48, RED, "close"),
        "images/ad_done.png": _round(DIAL_RADIUS, GREEN, "check"),
        "images/ad_banner.png": Picture.sized(_banner(), 480, 80),
    }
