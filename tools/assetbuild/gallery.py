"""Shows a content module's frames and pictures, at game size and enlarged, without building anything."""

import fnmatch
import importlib
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from assetbuild.draw.letters import FONT_FILE
from assetbuild.project import module_name
from assetbuild.raster import rasterise

PAGE_WIDTH = 1700
GAP = 10
CAPTION_HEIGHT = 18
ENLARGED_SIDE = 330
MAX_ZOOM = 3
PAGE_COLOUR, CAPTION_COLOUR = "#2c3040", "#f0e8d0"
BACKDROPS = ("#9fd4f0", "#4a4460")  # one light and one dark, since most things are seen against both


def preview(module, output, patterns=()):
    """`module` is a dotted name or a file; "module:function" shows any function that gives {name: Picture}."""
    module, _, function = module.partition(":")
    source = importlib.import_module(module_name(Path(module).resolve()) if module.endswith(".py") else module)
    pictures = {}
    for name in [function] if function else ["frames", "pictures"]:
        pictures.update(getattr(source, name, dict)())
    cards = [
        _card(name, picture)
        for name, picture in pictures.items()
        if any(fnmatch.fnmatchcase(name, f"*{pattern}*") for pattern in patterns or [""])
    ]
    if not cards:
        raise SystemExit(f"{module} has no such frames or pictures")
    _flow(cards).save(output)


def _card(name, picture):
    zoom = min(MAX_ZOOM, ENLARGED_SIDE // max(picture.width, picture.height))
    views = [rasterise(picture, density) for density in ([1, zoom] if zoom > 1 else [1])]
    caption = f"{name} {picture.width:g}x{picture.height:g}"
    font = ImageFont.truetype(str(FONT_FILE), 13)
    width = max(sum(view.width for view in views), int(font.getlength(caption)))
    card = Image.new("RGB", (width, views[-1].height + CAPTION_HEIGHT), PAGE_COLOUR)
    ImageDraw.Draw(card).text((0, 0), caption, CAPTION_COLOUR, font)
    x = 0
    for view, backdrop in zip(views, BACKDROPS):
        card.paste(Image.alpha_composite(Image.new("RGBA", view.size, backdrop), view), (x, CAPTION_HEIGHT))
        x += view.width
    return card


def _flow(cards):
    """Lays cards out in rows, like words."""
    corners = []
    x = y = GAP
    right = bottom = 0
    for card in cards:
        if x > GAP and x + card.width > PAGE_WIDTH:
            x, y = GAP, bottom
        corners.append((x, y))
        x += card.width + GAP
        right, bottom = max(right, x), max(bottom, y + card.height + GAP)
    page = Image.new("RGB", (right, bottom), PAGE_COLOUR)
    for card, corner in zip(cards, corners):
        page.paste(card, corner)
    return page
