"""The sheet that every screen has: frames that stretch, buttons and icons."""

from assetbuild.draw import Picture, mirrored, outline_of, place, shrink
from content.hero.portraits import face
from content.ui import controls, panels
from content.ui.glyphs import glyph
from content.ui.icons import icon_picture
from content.ui.palette import BLUE, BUTTON_COLOURS, GREEN, ORANGE, RED, WOOD_DARK

SHEET = "common"

ROUND_BUTTONS = {"close": RED, "back": ORANGE, "left": ORANGE, "right": ORANGE, "gear": BLUE}
ICONS = ("coin", "gem", "star", "star_empty", "clock", "lock", "video", "trophy", "gift")
ITEMS = {"star": "firefly", "mushroom": "mushroom", "life": "life", "checkpoint": "checkpoint"}


def _stretching(draw, width, height, inset_x, inset_y, **options):
    return Picture.sized(draw(width, height, **options), width, height, (inset_x, inset_y) * 2)


def _crest():
    """Fendrel looks over the upper beam of a message, whose middle is 40 below the frame's."""
    wreath = mirrored(panels.sprig(-62, 44, 186, 60))
    return Picture.centred(wreath + place(shrink(face(mouth="smile"), 0.8), 0, 32), 260, 160)


def _surfaces():
    ribbons = {"red": RED, "green": GREEN, "blue": BLUE}
    return {
        "panel": _stretching(panels.panel, 400, 360, 110, 152),
        "crest": _crest(),
        "card": _stretching(panels.plate, 120, 120, 36, 36, radius=26),
        "plate": _stretching(panels.plate, 120, 60, 30, 28),
        "board": _stretching(panels.board, 240, 68, 34, 24),
        "well": _stretching(panels.well, 80, 60, 26, 26),
        "well_dark": _stretching(panels.well, 80, 60, 26, 26, colour=WOOD_DARK),
        "tag_red": _stretching(panels.tag, 80, 40, 18, 18),
        "tag_green": _stretching(panels.tag, 80, 40, 18, 18, colour=GREEN),
        **{f"ribbon_{name}": Picture.sized(panels.ribbon(660, 140, tone), 660, 140) for name, tone in ribbons.items()},
    }


def _controls():
    result = {
        "tab_on": controls.tab(True),
        "tab_off": controls.tab(False),
        "switch_on": controls.switch(True),
        "switch_off": controls.switch(False),
        "bar_bed": controls.bar_bed(260, 44),
        "bar_filling": controls.bar_filling(240, 24),
        **controls.round_button("button_plus", GREEN, "plus", 80),
    }
    for name, colour in BUTTON_COLOURS.items():
        result |= controls.wide_button(f"button_{name}", colour)
    for symbol, colour in ROUND_BUTTONS.items():
        result |= controls.round_button(f"button_{symbol}", colour, symbol)
    return result


def _icons():
    symbols = {"play": GREEN, "check": GREEN, "replay": ORANGE, "sound": BLUE, "music": BLUE}
    return {
        **{f"icon_{name}": icon_picture(name, 72) for name in ICONS},
        **{f"item_{item}": icon_picture(name, 100) for item, name in ITEMS.items()},
        **{
            f"glyph_{name}": Picture.centred(glyph(name, 48, outline_of(tone)), 64, 64)
            for name, tone in symbols.items()
        },
    }


def frames():
    return _surfaces() | _controls() | _icons()
