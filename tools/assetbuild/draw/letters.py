"""Text drawn into pictures, as outlines of the game's font, and the button face that carries it."""

import functools
from math import atan

from fontTools.misc.transform import Identity
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from PIL import ImageFont

from assetbuild.draw.colour import darken, lighten, outline_of
from assetbuild.draw.shading import crescent, glint
from assetbuild.draw.shapes import box
from assetbuild.draw.svg import clip, fill, linear, place
from assetbuild.project import CONTENT

FONT_FILE = CONTENT / "fonts" / "FredokaOne-Regular.ttf"
MEASURING_SIZE = 1000
ALIGNMENTS = {"left": 0, "centre": 0.5, "right": 1}


@functools.cache
def _font():
    return TTFont(FONT_FILE)


@functools.cache
def _ruler():
    return ImageFont.truetype(str(FONT_FILE), MEASURING_SIZE, layout_engine=ImageFont.Layout.BASIC)


def text_width(text, size, spacing=0):
    return _ruler().getlength(text) * size / MEASURING_SIZE + spacing * max(0, len(text) - 1)


def text_path(text, x, y, size, align="centre", spacing=0, arch=0):
    """The outlines of a text on the baseline y, as a path. `arch` lifts its middle above its ends."""
    glyphs, names = _font().getGlyphSet(), _font().getBestCmap()
    scale = size / _font()["head"].unitsPerEm
    width = text_width(text, size, spacing)
    pen = SVGPathPen(glyphs, ntos=lambda value: f"{value:.2f}")
    for index, letter in enumerate(text):
        advance = text_width(letter, size)
        middle = text_width(text[: index + 1], size, spacing) - advance / 2
        along = 2 * middle / width - 1
        at = Identity.translate(x - width * ALIGNMENTS[align] + middle, y - arch * (1 - along**2))
        at = at.rotate(atan(4 * arch * along / width)).translate(-advance / 2).scale(scale, -scale)
        glyphs[names[ord(letter)]].draw(TransformPen(pen, at))
    return pen.getCommands()


def lettering(text, x, y, size, paint="#fff", outline=None, width=None, drop=None, **layout):
    """A text as drop, outline and face. The outline's `width` and the `drop` follow the size unless given."""
    path = text_path(text, x, y, size, **layout)
    if not outline:
        return fill(path, paint)
    edge = fill(path, outline, outline=outline, width=2 * (size * 0.09 if width is None else width))
    return place(edge, 0, size * 0.06 if drop is None else drop) + edge + fill(path, paint)


def button(x, y, width, height, colour, radius=None, lip=10, pressed=False, label=""):
    """A fat button as lip, face and gloss, inside the given box but for its outline.

    `label` is drawn about the middle of the face, and sinks with it when `pressed`.
    """
    tall = height - lip
    radius = tall * 0.36 if radius is None else radius
    top = y + (lip * 0.7 if pressed else 0)
    colour = darken(colour, 0.12) if pressed else colour
    whole, face = box(x, top, width, y + height - top, radius), box(x, top, width, tall, radius)
    margin = tall * 0.1
    gloss = box(x + margin * 1.2, top + margin * 0.8, width - margin * 2.4, tall * 0.42, radius * 0.7)
    shine = crescent(face, 2, 3, "#fff", 0.55) + fill(gloss, linear(("#fff", 0.42), ("#fff", 0.06)))
    shine += glint(x + radius * 0.5 + margin * 1.2, top + tall * 0.19, tall * 0.12, tall * 0.055)
    return (
        fill(whole, outline_of(colour), outline=outline_of(colour), width=6)
        + fill(whole, darken(colour, 0.45))
        + fill(face, linear(lighten(colour, 0.35), colour, darken(colour, 0.12)))
        + clip(face, shine)
        + place(label, x + width / 2, top + tall / 2)
    )
