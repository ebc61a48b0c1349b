"""Packs images into texture pages: trimmed, bled and never rotated."""

from dataclasses import dataclass

import numpy
from PIL import Image

from assetbuild.raster import bleed

MAX_SIDE = 2048
WIDTHS = (64, 128, 256, 384, 512, 768, 1024, 1536, 2048)
BORDER = 2  # texels of each image's own edge repeated round it, so that filtering never reads a neighbour


@dataclass(frozen=True)
class Placement:
    """Where an image's trimmed part lies on its page (x, y) and in the image (left, top), in texels."""

    x: int
    y: int
    width: int
    height: int
    left: int
    top: int
    source_width: int
    source_height: int


@dataclass(frozen=True)
class Page:
    image: Image.Image
    placements: dict


def pack(images, untrimmed=(), max_side=MAX_SIDE):
    """{name: RGBA image} as a list of Pages. Equal images share their texels; those in `untrimmed` stay whole."""
    bounds = {name: _bounds(image, name in untrimmed) for name, image in sorted(images.items())}
    sharers = {}
    for name in bounds:
        piece = images[name].crop(bounds[name])
        sharers.setdefault((piece.size, piece.tobytes()), (piece, []))[1].append(name)
    waiting = sorted(sharers.values(), key=lambda entry: (-entry[0].height, -entry[0].width))
    pages = []
    while waiting:
        corners, size = _best_layout(
            [(piece.width + 2 * BORDER, piece.height + 2 * BORDER) for piece, _ in waiting], max_side
        )
        if not corners:
            raise ValueError(f"{waiting[0][1][0]} is too large for a page of {max_side} texels")
        page = Page(Image.new("RGBA", size), {})
        for index, (x, y) in corners.items():
            piece, names = waiting[index]
            page.image.paste(_extruded(bleed(piece)), (x, y))
            for name in names:
                page.placements[name] = Placement(
                    x + BORDER, y + BORDER, *piece.size, *bounds[name][:2], *images[name].size
                )
        pages.append(page)
        waiting = [entry for index, entry in enumerate(waiting) if index not in corners]
    return pages


def _bounds(image, whole):
    """What is visible, with one clear texel round it to keep its edge smooth when it is turned."""
    if whole:
        return 0, 0, *image.size
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 0, 0)
    return max(0, left - 1), max(0, top - 1), min(image.width, right + 1), min(image.height, bottom + 1)


def _extruded(image):
    return Image.fromarray(numpy.pad(numpy.asarray(image), ((BORDER, BORDER), (BORDER, BORDER), (0, 0)), "edge"))


def _best_layout(sizes, max_side):
    """The layout that holds the most, and of those the smallest, counting a long thin page as a little larger."""

    def cost(layout):
        corners, (width, height) = layout
        return (
            -sum(sizes[index][0] * sizes[index][1] for index in corners),
            width * height + max(width, height) ** 2 / 8,
        )

    return min((_layout(sizes, width, max_side) for width in WIDTHS if width <= max_side), key=cost)


def _layout(sizes, page_width, page_height):
    """Drops each rectangle as low as it goes. Gives {index: (x, y)} of those that fit, and the size used."""
    skyline = numpy.zeros(page_width, int)
    corners = {}
    for index, (width, height) in enumerate(sizes):
        steps = [0, *(numpy.flatnonzero(numpy.diff(skyline)) + 1).tolist()]
        places = [(int(skyline[x : x + width].max()), x) for x in steps if x + width <= page_width]
        y, x = min(places, default=(page_height, 0))
        if y + height <= page_height:
            corners[index] = x, y
            skyline[x : x + width] = y + height
    return corners, (int(numpy.count_nonzero(skyline)), int(skyline.max()))
