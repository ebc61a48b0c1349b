"""The touch controls: tinted glass that the stage shows through, which lights up under a finger."""

from assetbuild.draw import (
    Picture,
    clip,
    crescent,
    darken,
    ellipse,
    fill,
    glint,
    inset,
    lighten,
    line,
    linear,
    outline_of,
)
from assetbuild.draw import place, polygon, radial, solid
from content.ui.controls import with_pressed
from content.ui.glyphs import glyph
from content.ui.palette import BLUE, CREAM, GOLD, GREEN, INK, ORANGE, VIOLET, WOOD_OUTLINE

SHEET = "ingame"

ROSE = "#ec5c8c"
SMOKE = "#38200f"
# name: (glyph, colour, size)
ACTIONS = {
    "jump": ("up", GREEN, 132),
    "run": ("forward", ORANGE, 100),
    "spin": ("spin", BLUE, 92),
    "hold": ("paw", ROSE, 100),
    "kick": ("throw", VIOLET, 100),
    "fire": ("seed", ROSE, 100),
}


def _glass(shape, colour, pressed):
    body = fill(
        shape,
        radial(lighten(colour, 0.45), colour, darken(colour, 0.25), radius=0.7, centre=(0.4, 0.35)),
        0.95 if pressed else 0.64,
    )
    shading = crescent(shape, -3, -6, darken(colour, 0.6), 0.3) + crescent(shape, 3, 6, "#fff", 0.25)
    return (
        body
        + clip(shape, shading)
        + line(shape, WOOD_OUTLINE, 7, 0.45)
        + line(shape, CREAM, 3.4, 1 if pressed else 0.9)
    )


def _action(symbol, colour, size, pressed):
    radius = size / 2 - 5
    face = _glass(ellipse(0, 0, radius), lighten(colour, 0.2) if pressed else colour, pressed)
    face += glint(-radius * 0.5, -radius * 0.6, radius * 0.2, radius * 0.09, -40, 0.6)
    face += place(glyph(symbol, size * 0.46, outline_of(colour)), 0, -1)
    return Picture.centred(place(face, scale=0.93 if pressed else 1), size, size)


def _arrow(size, paint):
    return fill(
        polygon([(0, -size), (size * 1.1, size * 0.65), (-size * 1.1, size * 0.65)], size * 0.3),
        paint,
        outline=INK,
        width=2.6,
    )


def _pad_key(pressed):
    """Points up; its tapered end lies towards the middle of the pad."""
    shape = polygon("-38,-42 38,-42 38,14 0,50 -38,14", 14)
    key = _glass(shape, GOLD if pressed else "#c8945c", pressed)
    return Picture.centred(key + place(_arrow(19, linear("#fff", "#ffd860")), 0, -6), 88, 108)


def _dish(radius, opacity):
    shape = ellipse(0, 0, radius)
    return fill(shape, SMOKE, opacity) + line(shape, CREAM, 2.4, 2.4 * opacity)


def _stick_base():
    return Picture.centred(_dish(85, 0.26) + line(ellipse(0, 0, 62), CREAM, 2, 0.3, "2 9"), 176, 176)


def _knob():
    dimple = inset(ellipse(0, 0, 27), "#f0cc88", 4) + glyph("paw", 30, "#b8803c")
    return Picture.centred(
        place(solid(ellipse(0, 0, 43), "#fbe4ac", 7, dimple, 3, WOOD_OUTLINE, 1), opacity=0.92), 96, 96
    )


def frames():
    result = {
        "ingame_dpad_bg": Picture.centred(_dish(19, 0.26), 216, 216),
        **with_pressed("ingame_button_move", _pad_key),
        "ingame_analog_bg": _stick_base(),
        "ingame_analog": _knob(),
        "ingame_analog_nav_0": Picture.centred(place(_arrow(15, CREAM), opacity=0.75), 48, 44),
        "ingame_analog_nav_1": Picture.centred(_arrow(19, linear("#fff0a0", GOLD)), 48, 44),
    }
    for name, look in ACTIONS.items():
        result |= with_pressed(f"ingame_button_{name}", lambda pressed: _action(*look, pressed))
    return result
