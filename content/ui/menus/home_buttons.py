"""The buttons of the home screen, and the skeletons that play over three of them."""

from assetbuild.draw import Picture, box, button, ellipse, fill, glint, glow, mirrored, outline_of, place, solid, spark
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.ui import controls
from content.ui.glyphs import glyph
from content.ui.icons import icon
from content.ui.palette import BLUE, CREAM, GOLD, GREEN, ORANGE, RED, VIOLET

SHEET = "menus"

PRESS_DEPTH = 6


def _tile(name, colour, emblem, width=190, height=140, rise=34):
    """A button whose emblem stands `rise` above its upper edge, leaving the lower half to its caption."""

    def draw(pressed):
        face = button(4, rise, width - 8, height - rise - 4, colour, 28, 10, pressed)
        return Picture.sized(face + place(emblem, width / 2, 44 + PRESS_DEPTH * pressed), width, height)

    return controls.with_pressed(name, draw)


def _rivals():
    return mirrored(place(icon("goal", 70), 30, 0, rotate=22)) + place(icon("trophy", 66), 0, 4)


def _game_pad():
    body = "M-26,-20H26C46,-20 56,26 40,28C30,29 26,14 16,14H-16C-26,14 -30,29 -40,28C-56,26 -46,-20 -26,-20Z"
    cross = fill(box(-34, -7, 22, 8, 2), CREAM) + fill(box(-27, -14, 8, 22, 2), CREAM)
    keys = solid(ellipse(18, 1, 6), GOLD, 2, width=1.6) + solid(ellipse(30, -8, 6), GREEN, 2, width=1.6)
    return solid(body, VIOLET, 6, over=glint(-16, -15, 9, 2)) + cross + keys


def frames():
    dot = solid(ellipse(0, 0, 12.5), RED, 2, width=1.6, outline=CREAM)
    return {
        **_tile("main_btn_tasks", BLUE, icon("tasks", 80)),
        **_tile("main_btn_shop", ORANGE, icon("shop", 80)),
        **_tile("main_btn_inventory", VIOLET, icon("bag", 80)),
        **_tile("main_btn_versus", RED, _rivals()),
        **_tile("main_btn_adventure", GREEN, place(icon("map", 96), -14, 6, rotate=-6), 300, 160, 30),
        **controls.with_pressed(
            "main_btn_rate", lambda pressed: Picture.centred(controls.round_face(48, VIOLET, "", pressed), 96, 96)
        ),
        "main_btn_offer": Picture.centred(controls.round_face(58, BLUE), 120, 120),
        "main_ic_next": Picture.centred(place(glyph("play", 40, outline_of(GREEN)), 0, -10), 72, 72),
        "main_ic_red_dot": Picture.centred(dot, 30, 30),
    }


def _beckoning(name, animation, emblem, reach, seconds):
    """An emblem that wriggles now and then, among twinkles `reach` from its middle."""
    rig = Rig(name, "ui")
    rig.part("halo", glow(0, -4, reach * 1.3, "#fff6c0", 0.7), (0, -4))
    rig.part("emblem", emblem, (0, 0))
    twinkles = []
    for index, at in enumerate(((reach, -reach * 0.8), (-reach, -reach * 0.5))):
        rig.part(f"twinkle{index}", Placed(spark(0, 0, 11), at), at)
        twinkles.append(m.scale(f"twinkle{index}", {0: 0, 0.15: 1, 0.3: 0, 1: 0}, m.EASE).lagged(0.3 + index * 0.35))
    rig.animation(
        animation,
        seconds,
        m.rotate("emblem", {0: 0, 0.08: -12, 0.16: 11, 0.24: -7, 0.32: 4, 0.4: 0, 1: 0}, m.EASE),
        m.scale("emblem", {0: 1, 0.12: 1.14, 0.4: 1, 1: 1}, m.EASE),
        m.alpha("halo", [0.4, 1, 0.4]),
        *twinkles,
    )
    return rig


def rigs():
    free_gems = place(icon("video", 66), -4, -4, rotate=-8) + place(icon("gem", 42), 24, 14, rotate=14)
    return [
        _beckoning("button_rate", "effect", place(icon("star", 52), 0, -5), 30, 3.1),
        _beckoning("btn_ads", "ads", free_gems, 42, 2.2),
        _beckoning("more_game", "ads", place(_game_pad(), 0, -8, 0.82), 42, 3.7),
    ]
