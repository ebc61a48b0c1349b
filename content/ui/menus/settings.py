"""The settings popup's switches, its language badge and the two ways of steering."""

from assetbuild.draw import Picture, box, ellipse, fill, glint, inset, lettering, line, place, polygon, solid, turn
from content.ui import controls, panels
from content.ui.palette import BLUE, CREAM, GREEN, LEAF, ORANGE, WOOD_DARK, WOOD_OUTLINE

SHEET = "menus"

CHOICE_WIDTH, CHOICE_HEIGHT = 144, 116


def _globe():
    land = fill(
        "M-20,-14Q-6,-22 -2,-10Q-10,-2 -6,8Q-14,12 -16,0Q-24,-2 -20,-14ZM8,-4Q22,-10 24,4Q16,22 8,14Q2,4 8,-4Z", LEAF
    )
    return solid(ellipse(0, 0, 23), BLUE, 4, land, over=glint(-9, -13, 6, 3))


def _speech():
    """It stands for whichever language the device has chosen."""
    bubble = solid(polygon("-44,-22 44,-22 44,16 -12,16 -28,27 -26,16 -44,16", 8), BLUE, 4)
    return bubble + lettering("Abc", 0, 6, 27, CREAM, "#123a78")


def _dpad():
    cross = polygon("-14,-40 14,-40 14,-14 40,-14 40,14 14,14 14,40 -14,40 -14,14 -40,14 -40,-14 -14,-14", 6)
    arrows = "".join(turn(fill(polygon("0,-33 8,-21 -8,-21", 2), CREAM), angle, 0, 0) for angle in range(0, 360, 90))
    return solid(cross, BLUE, 4) + arrows + inset(ellipse(0, 0, 7), "#2c80c0", 2)


def _stick():
    base = inset(ellipse(0, 0, 39), WOOD_DARK, 5, outline=WOOD_OUTLINE) + line(ellipse(0, 0, 30), CREAM, 2, 0.4, "5 6")
    return base + solid(ellipse(9, -6, 23), ORANGE, 5, over=glint(1, -16, 7, 4))


def _choice(symbol):
    card = panels.plate(CHOICE_WIDTH, CHOICE_HEIGHT, 24)
    return Picture.sized(card + place(symbol, CHOICE_WIDTH / 2, CHOICE_HEIGHT / 2 - 2), CHOICE_WIDTH, CHOICE_HEIGHT)


def frames():
    return {
        "setting_on": controls.switch(True),
        "setting_off": controls.switch(False),
        "setting_ic_globe": Picture.centred(_globe(), 64, 64),
        "setting_ic_english": Picture.centred(place(_speech(), 0, -2, 0.86), 100, 64),
        "setting_ic_lang_border": Picture.sized(panels.plate(144, 74), 144, 74),
        "setting_ic_control_1": _choice(_dpad()),
        "setting_ic_control_2": _choice(_stick()),
        "setting_ic_control_boder": Picture.centred(solid(box(-80, -66, 160, 130, 33), GREEN, 4, width=3), 168, 140),
    }
