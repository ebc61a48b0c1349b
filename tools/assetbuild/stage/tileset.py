"""A zone's tiles: its pieces cut into cells, each different cell kept once."""

import functools
import importlib
import pickle
from dataclasses import dataclass, field
from math import ceil, floor

import numpy
from PIL import Image

from assetbuild import cache
from assetbuild.project import module_file, source_files
from assetbuild.raster import DENSITY
from assetbuild.stage.pieces import all_pieces
from assetbuild.stage.terrain import TILE
from assetbuild.stage.texels import CELL, cell_column, cell_row, to_image
from assetbuild.stage.zone import LEAST_PROPS, On
from content.zones import ZONE_NAMES

COLUMNS = 24
GUTTER = 2  # px of its own edge round every tile, so that filtering never reaches a neighbour
MOST_TILES = COLUMNS * 28  # 19 MB decoded
FAINT = 12  # alpha, of 255, under which a whole tile is not worth drawing
FLIP_ACROSS, FLIP_DOWN = 0x80000000, 0x40000000
FLIPS = FLIP_ACROSS | FLIP_DOWN


@dataclass
class Tileset:
    """`pieces` gives for each key the gids it lays, as {(column, row) from the cell it is laid on: gid}."""

    name: str
    tiles: list = field(default_factory=list)
    pieces: dict = field(default_factory=dict)
    opaque: set = field(default_factory=set)

    def texels(self, gid):
        return _flipped(self.tiles[(gid & ~FLIPS) - 1], gid & FLIPS)

    def drawn_part(self, gid):
        """The (x, y, width, height) in px outside which a tile is clear, with room for filtering, on whole texels."""
        box = Image.fromarray(self.texels(gid)).getchannel("A").getbbox()
        left, top = (max(0, 2 * floor((edge - 1) / DENSITY / 2)) for edge in box[:2])
        right, bottom = (min(TILE, 2 * ceil((edge + 1) / DENSITY / 2)) for edge in box[2:])
        return left, top, right - left, bottom - top

    def size(self):
        """Of the whole picture, in px."""
        pitch = TILE + 2 * GUTTER
        return COLUMNS * pitch, -(-len(self.tiles) // COLUMNS) * pitch

    def tile_image(self, gid, density=DENSITY):
        side = round(TILE * density)
        image = Image.fromarray(self.texels(gid)).resize((side, side), Image.LANCZOS)
        if density == DENSITY:
            return image
        # Shrinking rings a faint edge out past the drawn part. That and the part's outermost texels are cleared on the
        # sides where the tile is trimmed, so that what filtering shows of a trimmed tile is the same in every sheet.
        left, top, width, height = self.drawn_part(gid)
        texels = numpy.array(image)
        kept = numpy.zeros(texels.shape[:2], bool)
        start = [round(edge * density) + (edge > 0) for edge in (top, left)]
        end = [
            round((edge + length) * density) - (edge + length < TILE) for edge, length in ((top, height), (left, width))
        ]
        kept[start[0] : end[0], start[1] : end[1]] = True
        texels[~kept] = 0
        return Image.fromarray(texels)

    def image(self, density=DENSITY):
        gutter = round(GUTTER * density)
        sheet = Image.new("RGBA", [round(side * density) for side in self.size()])
        for index in range(len(self.tiles)):
            tile = numpy.pad(self.tile_image(index + 1, density), ((gutter,) * 2, (gutter,) * 2, (0, 0)), "edge")
            sheet.paste(Image.fromarray(tile), (index % COLUMNS * len(tile), index // COLUMNS * len(tile)))
        return sheet


def zone_module(number):
    return f"content.zones.{ZONE_NAMES[number - 1]}"


def drawn_zones():
    return [number for number in range(1, len(ZONE_NAMES) + 1) if module_file(zone_module(number))]


def zone_art(number):
    return importlib.import_module(zone_module(number)).ZONE


@functools.cache
def tileset_of(number):
    """Every map of a zone needs its tileset, so it is painted once and shared through the cache."""
    key = cache.digest(str(number), *(file.read_bytes() for file in source_files([zone_module(number), __name__])))
    return pickle.loads(cache.remember("tilesets", key, lambda: pickle.dumps(_cut(number))))


def _cut(number):
    zone, tileset, gids = zone_art(number), Tileset(f"tiles_{number}"), {}
    if sum(prop.on is not On.EARTH for prop in zone.props.values()) < LEAST_PROPS:
        raise ValueError(f"a zone has at least {LEAST_PROPS} props")
    for key, texels, (left, top) in all_pieces(zone):
        piece = tileset.pieces[key] = {}
        for row, column in numpy.ndindex(len(texels) // CELL, texels.shape[1] // CELL):
            tile = numpy.asarray(to_image(cell_column(cell_row(texels, row), column)))
            if tile[..., 3].max() >= FAINT:
                piece[left + column, top + row] = gids.get(tile.tobytes()) or _add(tileset, gids, tile)
    if len(tileset.tiles) > MOST_TILES:
        raise ValueError(f"{len(tileset.tiles)} tiles are more than {MOST_TILES}: make the large props smaller")
    return tileset


def _add(tileset, gids, tile):
    tileset.tiles.append(tile)
    for flips in (FLIPS, FLIP_DOWN, FLIP_ACROSS, 0):
        gid = gids[_flipped(tile, flips).tobytes()] = len(tileset.tiles) | flips
        if tile[..., 3].min() == 255:
            tileset.opaque.add(gid)
    return len(tileset.tiles)


def _flipped(tile, flips):
    return tile[:: -1 if flips & FLIP_DOWN else 1, :: -1 if flips & FLIP_ACROSS else 1]
