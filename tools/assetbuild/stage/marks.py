"""How previews show things and collision shapes."""

import functools

from PIL import ImageDraw, ImageFont

from assetbuild.draw.letters import FONT_FILE
from assetbuild.stage.notation import ENEMY_TYPES, KIND_NAMED, PROP, START, WAYPOINT, Fit
from assetbuild.stage.terrain import TILE

INK, PATH_COLOUR, SHAPE_COLOUR = "#301828", "#ffffff", "#ff00ff"
ENEMY_COLOUR, THING_COLOUR = "#e0506c", "#58a8e0"
COLOURS = {"start": "#f8a860", "coin": "#ffc82e", "box": "#e0a040", "brick": "#d0704c", "stone": "#9898a8"}
LETTERS_TO_A_LINE = 6


def draw_mark(image, thing):
    item, canvas = thing.object, ImageDraw.Draw(image)
    if item.type == PROP:
        return
    left, top, right, bottom = item.x, item.y, item.x + item.width, item.y + item.height
    if item.type in (START, WAYPOINT):
        left, top, right = left - TILE / 3, top - TILE, right + TILE / 3
    colour = COLOURS.get(item.name, ENEMY_COLOUR if item.type in ENEMY_TYPES else THING_COLOUR)
    middle = (left + right) / 2, (top + bottom) / 2
    _draw_reach(canvas, thing, middle)
    if item.name == "coin":
        canvas.ellipse((left + 12, top + 12, right - 12, bottom - 12), colour, INK, 2)
        return
    is_hollow = thing.entry.kind.fit in (Fit.SHAFT, Fit.PULLEY) or "radius" in thing.entry.placing
    canvas.rounded_rectangle((left, top, right, bottom), 8, None if is_hollow else colour, INK, 2)
    canvas.multiline_text(middle, _label(thing), "#fff", _font(), "mm", -4, "center", stroke_width=2, stroke_fill=INK)


def draw_shape(image, shape):
    corners = shape.points or ((0, 0), (shape.width, 0), (shape.width, shape.height), (0, shape.height))
    ImageDraw.Draw(image).polygon([(shape.x + x, shape.y + y) for x, y in corners], outline=SHAPE_COLOUR)


def _draw_reach(canvas, thing, middle):
    """The path of a platform, or the beat of an enemy."""
    properties, points = thing.object.properties, [middle]
    for step in properties.get("path", ()):
        points.append((points[-1][0] + step["x"], points[-1][1] - step["y"]))
    if "range" in thing.entry.kind.keys:
        points = [(middle[0] + properties[end], middle[1]) for end in ("Left", "Right")]
    canvas.line(points, PATH_COLOUR, 3)


def _label(thing):
    names = {kind.type: name for name, kind in KIND_NAMED.items()}
    words = [thing.object.name, *(names[item] for item in thing.object.properties.get("items", ()))]
    if "order" in thing.entry.placing:
        words = [str(thing.entry.placing["order"])]
    return "\n".join(part[:LETTERS_TO_A_LINE] for word in words for part in word.split("_"))


@functools.cache
def _font():
    return ImageFont.truetype(str(FONT_FILE), 15)
