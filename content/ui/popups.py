"""What the stage's popups add to the common sheet: button icons, and Fendrel in triumph and in defeat."""

from assetbuild.draw import (
    Picture,
    contact_shadow,
    glow,
    leaf,
    line,
    ellipse,
    outline_of,
    place,
    polar,
    seeded,
    spark,
    star,
)
from content.hero import moves
from content.hero.portraits import portrait
from content.ui import controls, panels
from content.ui.glyphs import glyph
from content.ui.icons import icon
from content.ui.palette import BLUE, GOLD, GREEN, LEAF, ORANGE, VIOLET

SHEET = "popups"

CONFETTI = (LEAF, "#ff9ac0", GOLD, "#ff7c58", "#8ed464")
GLYPH_SIZE = 46
BUTTON_HEIGHT = 96
FAILURE_GLYPH_X, GLYPH_Y = 59, 50  # from the button's bottom left corner
BUTTON_GLYPHS = {"play": GREEN, "replay": ORANGE, "home": BLUE}
# glyph: (the button's colour, where the failure popup puts the frame's middle)
FAILURE_GLYPHS = {
    "shop": (ORANGE, (59, 68)),
    "replay": (GREEN, (43, 50)),
    "home": (VIOLET, (22, 38)),
    "map": (BLUE, (38, 40)),
}


def _button_glyph(name, colour):
    """For a layout's "iconName", which stands on the button's bottom left corner."""
    return Picture.sized(
        place(glyph(name, GLYPH_SIZE, outline_of(colour)), 52, BUTTON_HEIGHT - GLYPH_Y), 84, BUTTON_HEIGHT
    )


def _failure_glyph(name, colour, middle):
    """The popup puts each frame at another point, and the caption right of it: the frames make up the difference."""
    right, up = FAILURE_GLYPH_X - middle[0], GLYPH_Y - middle[1]
    return Picture.centred(
        place(glyph(name, GLYPH_SIZE, outline_of(colour)), right, -up), 2 * (right + 30), BUTTON_HEIGHT
    )


def confetti(rng, width, height, count):
    """Leaves, petals and twinkles scattered about (0, 0)."""
    drawing = ""
    for index in range(count):
        x, y = rng.uniform(-width / 2, width / 2), height * ((index + 0.5) / count - 0.5)
        petal = leaf(x, y, rng.uniform(15, 24), rng.uniform(0, 360), rng.choice(CONFETTI), 1)
        drawing += petal if index % 3 else spark(x, y, rng.uniform(6, 12), "#fff4c0")
    return drawing


def _triumph():
    hero = portrait(move=lambda form: moves.jump(form) + moves.face("glad", "grin"), moment=0.8)
    return Picture.centred(
        place(confetti(seeded("triumph"), 190, 260, 14), 0, -150) + place(hero, 8, 270, 1.02, -6), 280, 620
    )


def _spoils():
    coins = ((-40, -70, 50, 20), (52, 10, 42, -25), (-24, 100, 76, -8), (46, 200, 56, 24))
    drawing = confetti(seeded("spoils"), 190, 540, 26)
    for x, y, size, angle in coins:
        drawing += glow(x, y, size, GOLD, 0.4) + place(icon("coin", size), x, y, rotate=angle)
    return Picture.centred(drawing, 240, 600)


def _dazed():
    hero = portrait(move=lambda form: moves.crouch(form) + moves.face("wince", "gasp"), moment=0.5)
    halo = line(ellipse(0, 0, 62, 14), GOLD, 3, 0.7, "16 9")
    halo += "".join(star(polar(62, angle)[0], polar(14, angle)[1], 14) for angle in (20, 130, 250))
    return Picture.fit(contact_shadow(0, 0, 110, 14) + hero + place(halo, 30, -158, rotate=-8))


def _hopeful():
    hero = portrait(move=lambda form: moves.idle(form) + moves.face("keen", "grin"), moment=0)
    return Picture.centred(place(contact_shadow(0, 0, 84, 12) + hero, 8, 150, 1.08), 280, 340)


def frames():
    return {
        "pause_on": controls.switch(True),
        "pause_off": controls.switch(False),
        "popup_sunburst": Picture.centred(panels.sunburst(200), 400, 400),
        "popup_triumph": _triumph(),
        "popup_spoils": _spoils(),
        "popup_dazed": _dazed(),
        "popup_hopeful": _hopeful(),
        **{f"popup_ic_{name}": _button_glyph(name, colour) for name, colour in BUTTON_GLYPHS.items()},
        **{f"failure_ic_{name}": _failure_glyph(name, *look) for name, look in FAILURE_GLYPHS.items()},
    }
