"""The stage's counters, progress line and item bar. They share one sheet with the touch controls, so one draw call."""

from assetbuild.draw import (
    Picture,
    box,
    button,
    ellipse,
    fill,
    inset,
    linear,
    place,
    plank,
    polygon,
    seeded,
    solid,
    spot,
)
from content.ui import controls, panels
from content.ui.icons import icon, icon_picture
from content.ui.palette import CREAM, GOLD, LEAF, ORANGE, WOOD, WOOD_DARK, WOOD_OUTLINE

SHEET = "ingame"

RUNNER_REACH = 167  # the marker runs this far to each side of the line's middle
HANDLE_WIDTH = 150  # what shows of the item bar while it is closed
ITEMS = {"star": "firefly", "mushroom": "mushroom", "checkpoint": "checkpoint"}


def _counter(name, width):
    """A plate whose left end is an icon."""
    return Picture.sized(place(panels.plate(width - 26, 52, rim=5), 26, 8) + place(icon(name, 60), 32, 32), width, 64)


def _progress_line():
    reach = RUNNER_REACH
    drawing = place(panels.plate(2 * reach + 56, 38, 16, 4), -reach - 28, -17)
    drawing += inset(
        box(-reach - 6, -6, 2 * reach + 12, 11, 6),
        linear(LEAF, "#b4d848", GOLD, towards=(1, 0)),
        2,
        outline=WOOD_DARK,
        width=1.4,
    )
    drawing += "".join(spot(reach * step / 5, 0, 2, 2, CREAM) for step in range(-5, 5))
    return Picture.centred(drawing + place(icon("goal", 48), reach + 17, -8), 420, 68)


def _life():
    medal = solid(ellipse(0, 6, 35), GOLD, 5, width=4) + inset(ellipse(0, 6, 27), "#58b0d8", 4)
    return Picture.centred(medal + place(icon("hero", 88), 0, -6), 100, 100)


def _item_tray():
    """A slim handle for the bag, then the tray, which alone stretches and runs off the window's edge."""
    rng = seeded("item tray")
    handle = solid(box(12, 42, 170, 60, 30), WOOD, 4, width=3, outline=WOOD_OUTLINE)
    tray = plank(rng, HANDLE_WIDTH + 3, 4, 120, 124, 14, WOOD)
    return Picture.sized(handle + tray, 220, 132, (176, 30, 8, 30))


def _bag(pressed):
    face = controls.round_face(44, "#f8e0a0", icon("bag", 54), pressed)
    return Picture.centred(face, 88, 88)


def _use_button():
    """Pale, for its black caption. The frame is taller than the face to make a fair target."""
    return Picture.sized(button(5, 21, 106, 42, "#ffd85c", 14, 6), 116, 80)


def frames():
    arrow = fill(polygon("-8,-15 11,0 -8,15", 4), CREAM, outline=WOOD_OUTLINE, width=2.6)
    slot = inset(box(-47, -50, 96, 100, 16), linear("#54301c", WOOD_DARK), 5, "#1c0c08", WOOD_OUTLINE)
    return {
        "ingame_gold_counter": _counter("coin", 190),
        "ingame_score_counter": _counter("star", 190),
        "ingame_time_counter": _counter("clock", 170),
        "ingame_line_map": _progress_line(),
        "ingame_runner": icon_picture("hero", 64),
        "ingame_boss": icon_picture("boss", 60),
        "ingame_life_icon": _life(),
        **controls.round_button("ingame_button_pause", ORANGE, "pause", 80),
        "inventory_bg": _item_tray(),
        "inventory_arrow": Picture.centred(place(arrow, 2), 32, 40),
        **controls.with_pressed("inventory_bagBtn", _bag),
        "inventory_item_bg": Picture.centred(slot, 104, 104),
        "ingame_inventory_btn": _use_button(),
        **{
            f"inventory_item_{item}": Picture.centred(place(icon(name, 76), 0, -7), 96, 96)
            for item, name in ITEMS.items()
        },
    }
