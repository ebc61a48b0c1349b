"""The rows of the daily tasks and the slots of the login rewards. Their lettering is bright, so their wood is dark."""

from assetbuild.draw import Picture, box, button, clip, darken, fill, inset, lighten, line, place, radial, solid
from content.ui import controls, panels
from content.ui.glyphs import glyph
from content.ui.icons import icon_picture
from content.ui.menus import treasure
from content.ui.palette import BLUE, GOLD, GOLD_OUTLINE, GREEN, ORANGE, VIOLET, WOOD, WOOD_OUTLINE

SHEET = "menus"

DARK_WOOD, PLUM = "#3c2016", "#4c2878"
SLOT_WIDTH, SLOT_HEIGHT = 220, 236


def _strip(height, rim, outline, face, margin):
    frame = solid(box(3, 3, 154, height - 6, 22), rim, 3, outline=outline)
    hollow = inset(box(margin, margin, 160 - 2 * margin, height - 2 * margin, 16), face, 3, outline=outline)
    return Picture.sized(frame + hollow, 160, height, (36, 30) * 2)


def _task_button(colour):
    return Picture.sized(button(3, 4, 170, 71, colour, 24, 5), 176, 80)


def _slot(colour):
    """The day goes 30 from the top, the prize 113 and its amount 206."""
    face = box(11, 11, SLOT_WIDTH - 22, SLOT_HEIGHT - 22, 17)
    window = box(0, 50, SLOT_WIDTH, 136)
    sky = fill(window, radial(lighten(colour, 0.5), colour, darken(colour, 0.25), radius=0.8)) + line(window, GOLD, 3)
    drawing = solid(box(3, 3, SLOT_WIDTH - 6, SLOT_HEIGHT - 6, 24), WOOD, 4, width=3, outline=WOOD_OUTLINE)
    drawing += fill(face, DARK_WOOD) + clip(face, sky) + line(face, WOOD_OUTLINE, 2.4)
    drawing += "".join(panels.stud(x, y, 5) for x in (28, SLOT_WIDTH - 28) for y in (30, 206))
    return Picture.sized(drawing, SLOT_WIDTH, SLOT_HEIGHT)


def frames():
    tick = controls.round_face(38, GREEN, glyph("check", 36, "#17500c"))
    return {
        "dailytask_bg_item": _strip(77, WOOD, WOOD_OUTLINE, DARK_WOOD, 8),
        "dailytask_bg_special": _strip(92, GOLD, GOLD_OUTLINE, PLUM, 8),
        "dailytask_btn_1": _task_button(GREEN),
        "dailytask_btn_2": _task_button(ORANGE),
        "dailytask_ic_gold": icon_picture("coin", 64),
        "dailytask_ic_gem": icon_picture("gem", 64),
        "dailytask_ic_effect": Picture.centred(panels.sunburst(130, "#fff4b0", 12), 260, 260),
        "dailyreward_bg_item_gold": _slot(BLUE),
        "dailyreward_bg_item_gem": _slot(VIOLET),
        "dailyreward_ic_effect": Picture.centred(panels.sunburst(84, "#ffffff", 12), 170, 170),
        "dailyreward_ic_gold": Picture.centred(place(treasure.pouch(), scale=0.9), 180, 180),
        "dailyreward_ic_gem": Picture.centred(place(treasure.gems(), scale=0.95), 180, 180),
        "dailyreward_ic_complete": Picture.centred(place(tick, 0, -8), 96, 96),
    }
