"""Pictures of stages, composed as the game composes them, with marks for the things that live in them."""

import functools
from math import ceil

from PIL import Image, ImageDraw, ImageFont

from assetbuild.draw.letters import FONT_FILE
from assetbuild.stage.backgrounds import FAR_PARALLAX, NEAR_PARALLAX, far_image, near_image, slide
from assetbuild.stage.collision import collision_shapes
from assetbuild.stage.dressing import Dressing
from assetbuild.stage.marks import draw_mark, draw_shape
from assetbuild.stage.terrain import TILE
from assetbuild.stage.tileset import zone_art

WINDOWS = {"16x9": (1280, 720), "21x9": (1680, 720), "4x3": (1280, 960)}
STRIP_COLUMNS = 64  # a long stage is folded into strips of at most this many
RULER = 26  # px
PAGE_COLOUR, RULER_COLOUR = "#2c3040", "#f0e8d0"


class StagePainter:
    def __init__(self, stage, things, collision=False):
        self._dressing = Dressing(stage, things)
        self._size = stage.terrain.width * TILE, stage.terrain.height * TILE
        background = zone_art(self._dressing.zone_number).backgrounds[stage.background - 1]
        self._far, self._near = far_image(background), near_image(background)
        self._map = Image.new("RGBA", self._size)
        self._drawn_parts = []
        self._draw_layers(self._dressing.back + self._dressing.front)
        for thing in things:
            draw_mark(self._map, thing)
        for shape in collision_shapes(stage.terrain) if collision else ():
            draw_shape(self._map, shape)

    def view(self, window, column, row):
        """What a window shows with the hero in a cell."""
        width, height = window
        camera = self._camera(window, column, row)
        left, top = camera[0], self._size[1] - height - camera[1]
        view = Image.new("RGBA", window, "#f0f")
        _, down = slide(FAR_PARALLAX, camera, window, self._size)
        view.paste(self._far, ((width - self._far.width) // 2, height - self._far.height + down))
        self._draw_near(view, *slide(NEAR_PARALLAX, camera, window, self._size))
        view.alpha_composite(self._map.crop((left, top, left + width, top + height)))
        return view

    def whole(self):
        """The stage from end to end, folded into strips under rulers that count its columns."""
        columns = self._size[0] // TILE
        width, height = ceil(columns / ceil(columns / STRIP_COLUMNS)) * TILE, self._size[1]
        strips = []
        for left in range(0, self._size[0], width):
            strip = self._far.resize((width, height))
            self._draw_near(strip, left, 0)
            strip.alpha_composite(self._map.crop((left, 0, left + width, height)))
            strips += [_ruler(left, width), strip.crop((0, 0, min(width, self._size[0] - left), height))]
        return _stack(strips)

    def overdraw(self, column, row):
        """How many times over the background and the tiles cover a 16:9 window with the hero in a cell."""
        window = width, height = WINDOWS["16x9"]
        left, bottom = camera = self._camera(window, column, row)
        top = self._size[1] - height - bottom
        tiles = sum(
            _overlap(x - left, across, width) * _overlap(y - top, down, height)
            for x, y, across, down in self._drawn_parts
            if -TILE < x - left < width
        )
        near = max(0, self._near.height - slide(NEAR_PARALLAX, camera, window, self._size)[1])
        return 1 + near / height + tiles / (width * height)

    def _camera(self, window, column, row):
        """The window's bottom left corner, from the map's."""
        hero = round((column + 0.5) * TILE), self._size[1] - (row + 1) * TILE
        return [max(0, min(at - side // 2, whole - side)) for at, side, whole in zip(hero, window, self._size)]

    def _draw_near(self, image, left, down):
        layer = Image.new("RGBA", image.size)
        for x in range(-(left % self._near.width), image.width, self._near.width):
            layer.paste(self._near, (x, image.height - self._near.height + down))
        image.alpha_composite(layer)

    def _draw_layers(self, layers):
        tile_image = functools.cache(lambda gid: self._dressing.tileset.tile_image(gid, density=1))
        drawn_part = functools.cache(self._dressing.tileset.drawn_part)
        for layer in layers:
            for (x, y), gid in layer.items():
                self._map.alpha_composite(tile_image(gid), (x * TILE, y * TILE))
                left, top, width, height = drawn_part(gid)
                self._drawn_parts.append((x * TILE + left, y * TILE + top, width, height))


def _overlap(start, length, window):
    return max(0, min(start + length, window) - max(start, 0))


def _stack(images):
    size = max(image.width for image in images), sum(image.height for image in images)
    page, y = Image.new("RGB", size, PAGE_COLOUR), 0
    for image in images:
        page.paste(image, (0, y))
        y += image.height
    return page


def _ruler(left, width):
    ruler = Image.new("RGB", (width, RULER), PAGE_COLOUR)
    font = ImageFont.truetype(str(FONT_FILE), RULER - 4)
    for x in range(0, width, 4 * TILE):
        ImageDraw.Draw(ruler).text((x + TILE / 2, RULER / 2), str((left + x) // TILE), RULER_COLOUR, font, "mm")
    return ruler
