"""Painting a zone's pieces into arrays of premultiplied RGBA texels, and reshaping them."""

import numpy
from PIL import Image
from scipy import ndimage

from assetbuild.draw import Picture, seeded
from assetbuild.raster import DENSITY, rasterise
from assetbuild.stage.loop import Loop
from assetbuild.stage.terrain import TILE

CELL = round(TILE * DENSITY)  # texels
HEAL = 12  # px over which the start of a pattern is blended with what follows its end


def from_image(image):
    texels = numpy.asarray(image, dtype=numpy.float32) / 255
    texels[..., :3] *= texels[..., 3:]
    return texels


def to_image(texels):
    alpha = texels[..., 3:]
    straight = numpy.concatenate([texels[..., :3] / numpy.maximum(alpha, 1e-6), alpha], axis=-1)
    return Image.fromarray((straight.clip(0, 1) * 255).round().astype(numpy.uint8))


def paint(drawing, left, top, width, height, density=DENSITY):
    return from_image(rasterise(Picture(drawing, left, top, width, height), density))


def paint_loop(painter, frame, repeats, density=DENSITY):
    """One period of a pattern. `frame` is (left, top, width, height) in px, and `repeats` holds "x", "y" or both.

    Blending the start with what follows the end changes nothing in a pattern that is truly periodic, and hides the
    seam in one that is not, such as noise.
    """
    left, top, width, height = frame
    across, down = "x" in repeats, "y" in repeats
    drawing = painter(Loop(seeded(name_of(painter)), width * across, height * down))
    texels = paint(drawing, left, top, width + HEAL * across, height + HEAL * down, density)
    overlap = round(HEAL * density)
    if down:
        texels = _heal(texels, overlap)
    return _heal(texels.swapaxes(0, 1), overlap).swapaxes(0, 1) if across else texels


def name_of(painter):
    """What a painter's randomness is seeded with."""
    return getattr(painter, "__name__", None) or name_of(painter.func)


def _heal(texels, overlap):
    own_share = ((numpy.arange(overlap) + 0.5) / overlap)[:, None, None]
    healed = texels[:-overlap].copy()
    healed[:overlap] = healed[:overlap] * own_share + texels[-overlap:] * (1 - own_share)
    return healed


def cell_column(texels, index):
    return texels[:, index * CELL : (index + 1) * CELL]


def cell_row(texels, index):
    return texels[index * CELL : (index + 1) * CELL]


def shear(texels, left, right):
    """A column one cell wide, lowered by `left` cells at one side and `right` at the other. It grows by a cell."""
    rows, columns = numpy.indices((len(texels) + CELL, CELL), dtype=numpy.float32)
    rows -= left * CELL + (right - left) * (columns + 0.5)
    channels = [
        ndimage.map_coordinates(texels[..., channel], (rows, columns), order=1, mode="grid-constant")
        for channel in range(4)
    ]
    return numpy.stack(channels, axis=-1)


def sweep(above, beside):
    """A cell in which one line of texels turns into another, a quarter turn round the bottom right corner."""
    up, left = CELL - 0.5 - numpy.indices((CELL, CELL))
    index = (CELL - numpy.hypot(up, left)).clip(0, CELL - 1).astype(int)
    turned = (numpy.arctan2(left, up) / (numpy.pi / 2))[..., None]
    return above[index] * (1 - turned) + beside[index] * turned


def faded(texels, share):
    """Texels weakened by `share(x, y)`, which takes arrays of px from the top left and is clipped to 0..1."""
    y, x = (numpy.indices(texels.shape[:2]) + 0.5) / DENSITY
    linear = numpy.clip(share(x, y), 0, 1)
    return texels * (linear * linear * (3 - 2 * linear))[..., None]
