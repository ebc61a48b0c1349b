"""Turns the marks of a stage into map objects."""

from dataclasses import dataclass, field

from assetbuild.stage.fights import fight
from assetbuild.stage.legend import Entry
from assetbuild.stage.notation import BOSS, Fit
from assetbuild.stage.terrain import SOLID, STUMP, TILE, rectangles, runs


@dataclass
class MapObject:
    """A rectangle in px from the map's top left, or with `points`, a polygon around (x, y)."""

    name: str
    type: int
    x: int
    y: int
    width: int = 0
    height: int = 0
    properties: dict = field(default_factory=dict)
    points: tuple = ()


@dataclass(frozen=True)
class Thing:
    """A map object with the entry that describes it and the bottom-left cell it was written in."""

    entry: Entry
    cell: tuple
    object: MapObject


def place_things(stage):
    """Everything the stage marks, from left to right."""
    things = []
    for symbol, entry in stage.legend.items():
        cells = [cell for cell, mark in stage.marks.items() if mark == symbol]
        things += [_place(stage, entry, *span) for span in _spans(entry.kind.fit, cells)]
    return sorted(things, key=lambda thing: thing.cell)


def _spans(fit, cells):
    """The (column, row, columns, rows) of each thing that the cells make."""
    if fit is Fit.AREA:
        return rectangles(cells)
    if fit in (Fit.ROW, Fit.PULLEY):
        return [(*line[0], len(line), 1) for line in runs(cells, (1, 0))]
    if fit is Fit.COLUMN:
        return [(*line[0], 1, len(line)) for line in runs(cells, (0, 1))]
    return [(*cell, 1, 1) for cell in cells]


def _place(stage, entry, column, row, columns, rows):
    kind = entry.kind
    centre, bottom, width, height = _rectangle(stage, entry, column, row, columns, rows)
    right, up = entry.placing.get("shift", (0, 0))
    x, y = round(centre - width / 2 + right), round(bottom - height - up)
    properties = dict(entry.properties)
    if kind.type == BOSS:
        properties = fight(properties.setdefault("weapon", stage.zone)) | properties
    return Thing(entry, (column, row + rows - 1), MapObject(kind.name, kind.type, x, y, width, height, properties))


def _rectangle(stage, entry, column, row, columns, rows):
    """The x of its middle, the y of its bottom, its width and its height."""
    centre, bottom = (column + columns / 2) * TILE, (row + rows) * TILE
    width, height = entry.placing.get("size", entry.kind.size)
    if "radius" in entry.placing:
        width = height = 2 * entry.placing["radius"]
    match entry.kind.fit:
        case Fit.CENTRE:
            bottom += (height - TILE) / 2
        case Fit.ROW:
            width, bottom = columns * TILE, row * TILE + height
        case Fit.COLUMN:
            height = rows * TILE
        case Fit.AREA:
            width, height = columns * TILE, rows * TILE
        case Fit.SHAFT:
            height = _headroom(stage.terrain, column, row) * TILE
        case Fit.STUMP:
            centre = _stump_middle(stage, column, row) * TILE
        case Fit.PULLEY:
            width, bottom, height = (columns - 1) * TILE, row * TILE + height, entry.placing["rise"]
    return centre, bottom, width, height


def _headroom(terrain, column, row):
    ceiling = row - 1
    while ceiling >= 0 and terrain.at(column, ceiling) not in SOLID:
        ceiling -= 1
    return row - ceiling


def _stump_middle(stage, column, row):
    for line in runs(stage.terrain.cells(STUMP), (1, 0)):
        if (column, row + 1) in line:
            return line[line.index((column, row + 1)) // 2 * 2][0] + 1
    raise stage.error_at((column, row), f"a plant goes just above a stump '{STUMP * 2}'")
