"""What is pressed or shows a value: buttons, tabs, switches and bars, each as a finished Picture."""

from assetbuild.draw import (
    Picture,
    box,
    button,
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
)
from assetbuild.draw import outline_of, place, solid
from content.ui.glyphs import glyph
from content.ui.palette import CREAM, GREEN, PARCHMENT, WOOD, WOOD_DARK, WOOD_OUTLINE

MARGIN = 4  # round a button, for its outline
LIP = 9


def with_pressed(name, draw):
    """The two frames of a button, from a function of whether it is pressed."""
    return {name: draw(False), f"{name}_active": draw(True)}


def wide_button(name, colour, width=160, height=96, label=""):
    """A button's two frames, which stretch to any width. `label` is drawn about the middle of the face."""
    side = min(height // 2, width // 2 - 2)

    def draw(pressed):
        face = button(MARGIN, MARGIN, width - 2 * MARGIN, height - 2 * MARGIN, colour, None, LIP, pressed, label)
        return Picture.sized(face, width, height, (side, height // 2 - 6, side, height // 2 - 2))

    return with_pressed(name, draw)


def round_face(radius, colour, label="", pressed=False):
    """A round button in a wooden ring, about (0, 0); `radius` includes its outline."""
    ring, dome = radius - 4, radius * 0.78 - 3
    lift = 0 if pressed else radius * 0.09
    colour = darken(colour, 0.14) if pressed else colour
    face = ellipse(0, -lift, dome)
    shine = crescent(face, 2, 3, "#fff", 0.5) + fill(
        ellipse(0, -lift - dome * 0.5, dome * 0.74, dome * 0.42), linear(("#fff", 0.4), ("#fff", 0.04))
    )
    shine += glint(-dome * 0.52, -lift - dome * 0.56, dome * 0.17, dome * 0.09, -42)
    drawing = solid(ellipse(0, 0, ring), WOOD, radius * 0.08, width=3, outline=WOOD_OUTLINE)
    drawing += fill(ellipse(0, 0, dome), darken(colour, 0.45), outline=outline_of(colour), width=4)
    drawing += fill(
        face, linear(lighten(colour, 0.35), colour, darken(colour, 0.12)), outline=outline_of(colour), width=2
    )
    return drawing + clip(face, shine) + place(label, 0, -lift - 1)


def round_button(name, colour, symbol, size=96):
    """The two frames of a round button that bears one of the glyphs."""
    label = glyph(symbol, size * 0.42, outline_of(colour))
    return with_pressed(name, lambda pressed: Picture.centred(round_face(size / 2, colour, label, pressed), size, size))


def tab(selected, width=160, height=80):
    """A tab that stands on a panel's upper edge: parchment when selected, wood when not."""
    top = 4 if selected else 12
    face = inset(
        box(13, top + 9, width - 26, height + 20, 15), PARCHMENT if selected else WOOD_DARK, 3, outline=WOOD_DARK
    )
    drawing = solid(box(4, top, width - 8, height + 30, 22), WOOD, 4, face, 3, WOOD_OUTLINE)
    return Picture.sized(drawing, width, height, (36, 40, 36, 8))


def switch(on, width=148, height=80):
    """A sliding switch: green and ticked when on."""
    radius, y = 28, height / 2
    knob = width - radius - 10 if on else radius + 10
    track = solid(box(4, y - 30, width - 8, 60, 30), WOOD, 3, width=3, outline=WOOD_OUTLINE)
    track += inset(box(12, y - 22, width - 24, 44, 22), GREEN if on else "#6c5444", 5, "#201408", WOOD_OUTLINE)
    mark = glyph("check", 28, outline_of(GREEN)) if on else glyph("close", 24, "#3c2a20", "#c8b49c")
    grip = line(f"M{knob - 6},{y - 9}v16M{knob + 6},{y - 9}v16", "#c8a468", 4)
    thumb = solid(
        ellipse(knob, y - 1, radius + 3), "#fbe9bc", 6, grip, 3, WOOD_OUTLINE, 1, glint(knob - 13, y - 18, 7, 4)
    )
    return Picture.sized(track + place(mark, width - knob + (6 if on else -6), y) + thumb, width, height)


def bar_bed(width, height, rim=7):
    """The wooden channel of a progress bar. Its filling is 2 * (rim + 3) smaller each way."""
    channel = box(3 + rim, 3 + rim, width - 6 - 2 * rim, height - 6 - 2 * rim, height)
    drawing = solid(box(3, 3, width - 6, height - 6, height), WOOD, 3, outline=WOOD_OUTLINE)
    drawing += inset(channel, "#5c341c", 4, "#1c0c08", WOOD_OUTLINE)
    return Picture.sized(drawing, width, height, (height // 2, height // 2 - 1) * 2)


def bar_filling(width, height, colour=GREEN):
    shape = box(0, 0, width, height, height)
    stripes = "".join(line(f"M{x},{height + 4}l{height},{-height - 8}", CREAM, 9, 0.16) for x in range(-10, width, 28))
    gloss = fill(box(height * 0.3, height * 0.14, width - height * 0.6, height * 0.26, height), "#fff", 0.45)
    drawing = fill(shape, linear(lighten(colour, 0.35), colour, darken(colour, 0.2))) + clip(shape, stripes) + gloss
    return Picture.sized(drawing, width, height)
