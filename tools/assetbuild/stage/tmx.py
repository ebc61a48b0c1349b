"""Writes Tiled's map format."""

import base64
import itertools
import json
import struct
import zlib
from xml.etree import ElementTree
from xml.etree.ElementTree import SubElement

from assetbuild.stage.terrain import TILE
from assetbuild.stage.tileset import COLUMNS, GUTTER


class MapWriter:
    """Layers and object groups are drawn in the order they are added."""

    def __init__(self, columns, rows, properties):
        self._columns, self._rows = columns, rows
        self._layer_ids, self._object_ids = itertools.count(1), itertools.count(1)
        self._root = ElementTree.Element("map", version="1.8", orientation="orthogonal", renderorder="right-down")
        self._root.attrib.update(_texts(width=columns, height=rows, tilewidth=TILE, tileheight=TILE))
        _add_properties(self._root, properties)

    def add_tileset(self, tileset):
        """Every map of a zone shares its tileset's file, which lies beside them."""
        SubElement(self._root, "tileset", _texts(firstgid=1, source=tileset_file_name(tileset)))

    def add_tile_layer(self, name, tiles):
        """`tiles` maps (column, row) to a gid."""
        gids = [tiles.get((x, y), 0) for y in range(self._rows) for x in range(self._columns)]
        attributes = _texts(id=next(self._layer_ids), name=name, width=self._columns, height=self._rows)
        data = SubElement(SubElement(self._root, "layer", attributes), "data", encoding="base64", compression="zlib")
        data.text = base64.b64encode(zlib.compress(struct.pack(f"<{len(gids)}I", *gids), 9)).decode()

    def add_objects(self, name, objects):
        group = SubElement(self._root, "objectgroup", _texts(id=next(self._layer_ids), name=name))
        for item in objects:
            attributes = _texts(id=next(self._object_ids), name=item.name, type=item.type, x=item.x, y=item.y)
            element = SubElement(group, "object", attributes)
            if item.width or item.height:
                element.attrib.update(_texts(width=item.width, height=item.height))
            if item.properties:
                _add_properties(element, item.properties)
            if item.points:
                SubElement(element, "polygon", points=" ".join(f"{x},{y}" for x, y in item.points))

    def finish(self):
        self._root.attrib.update(_texts(nextlayerid=next(self._layer_ids), nextobjectid=next(self._object_ids)))
        return _document(self._root)


def tileset_file_name(tileset):
    return f"{tileset.name}.tsx"


def tileset_picture(tileset):
    """The picture that Tiled shows, as a tileset file beside the maps names it: the sheet at one texel to a pixel.
    The game takes this name, less its extension, for the frame of the sheet that suits the screen."""
    return f"../images/1x/{tileset.name}.png"


def tileset_file(tileset):
    """The tileset file that the maps of a zone share. A tile that is partly clear says which part is not, and the
    game draws no more."""
    element = ElementTree.Element("tileset", _texts(version="1.8", name=tileset.name, tilecount=len(tileset.tiles)))
    element.attrib.update(_texts(tilewidth=TILE, tileheight=TILE, spacing=2 * GUTTER, margin=GUTTER, columns=COLUMNS))
    width, height = tileset.size()
    SubElement(element, "image", _texts(source=tileset_picture(tileset), width=width, height=height))
    for number in range(1, len(tileset.tiles) + 1):
        if (part := tileset.drawn_part(number)) != (0, 0, TILE, TILE):
            drawn = ",".join(map(str, part))
            _add_properties(SubElement(element, "tile", _texts(id=number - 1)), {"drawn": drawn})
    return _document(element)


def _document(root):
    ElementTree.indent(root, " ")
    return ElementTree.tostring(root, encoding="UTF-8", xml_declaration=True) + b"\n"


def _texts(**attributes):
    return {name: str(value) for name, value in attributes.items()}


def _add_properties(element, properties):
    holder = SubElement(element, "properties")
    for name, value in properties.items():
        text = value if isinstance(value, str) else json.dumps(value, separators=(",", ":"))
        SubElement(holder, "property", name=name, value=text)
