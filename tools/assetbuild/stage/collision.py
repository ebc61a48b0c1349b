"""The solid shapes of a terrain.

A body snags where two shapes meet flush, so every floor, wall, ceiling and slope is one side of a single shape, and
the shapes overlap inside the ground, where it does no harm.
"""

from assetbuild.stage.terrain import FALL, GENTLE_FALL, GENTLE_RISE, RISE, SOLID, SQUARE, TILE, rectangles, runs
from assetbuild.stage.things import MapObject

SUNK = 4  # px by which other shapes keep under a floor or slope
FENCE_HEADROOM = 20  # tiles; more than any spring can throw the hero above the map

# For each slope: the step from one piece of it to the next, and the depth of its left end in its cell.
_SLOPES = {RISE: ((1, -1), 1), FALL: ((1, 1), 0), GENTLE_RISE: ((2, -1), 1), GENTLE_FALL: ((2, 1), 0)}


def collision_shapes(terrain):
    squares = set(terrain.cells(SQUARE))
    floors = [_floor(squares, line) for line in _faces(terrain, squares, 0, -1)]
    others = []
    for direction in ((-1, 0), (1, 0), (0, 1)):
        for line in _faces(terrain, squares, *direction):
            if not any(cells >= set(line) for cells in floors + others):
                others.append(set(line))
    inside = squares.difference(*floors, *others)
    return [
        *(_box(*box) for cells in floors for box in rectangles(cells)),
        *(_sunk_box(squares, *box) for cells in others + [inside] for box in rectangles(cells)),
        *_slopes(terrain),
        *_fences(terrain),
    ]


def _faces(terrain, squares, step_x, step_y):
    """Unbroken lines of cells that are open on one side."""

    def is_open(x, y):
        if step_y:
            return terrain.at(x, y + step_y) not in SOLID
        beside = x + step_x
        return terrain.at(beside, y) not in SQUARE and terrain.profile(beside, y)[step_x < 0] > 0

    return runs([cell for cell in squares if is_open(*cell)], (abs(step_y), abs(step_x)))


def _floor(squares, line):
    """The cells of a floor and of all the whole rows under it."""
    cells = set()
    while squares.issuperset(line):
        cells.update(line)
        line = [(x, y + 1) for x, y in line]
    return cells


def _box(column, row, columns, rows):
    return MapObject("ground", 0, column * TILE, row * TILE, columns * TILE, rows * TILE)


def _sunk_box(squares, column, row, columns, rows):
    box = _box(column, row, columns, rows)
    if row > 0 and any((x, row - 1) not in squares for x in range(column, column + columns)):
        box.y += SUNK
        box.height -= SUNK
    return box


def _slopes(terrain):
    """One parallelogram, a tile thick, for each straight slope."""
    for symbol, (step, depth) in _SLOPES.items():
        pieces = [line[0] for line in runs(terrain.cells(symbol), (1, 0))] if step[0] > 1 else terrain.cells(symbol)
        for line in runs(pieces, step):
            (x, y), across, down = line[0], len(line) * step[0] * TILE, len(line) * step[1] * TILE
            points = ((0, 0), (across, down), (across, down + TILE), (0, TILE))
            yield MapObject("slope", 0, x * TILE, (y + depth) * TILE, points=points)


def _fences(terrain):
    """Keep everyone inside the map's left and right ends."""
    for column in (-1, terrain.width):
        fence = _box(column, -FENCE_HEADROOM, 1, terrain.height + FENCE_HEADROOM)
        fence.name, fence.properties = "fence", {"canClimb": False}
        yield fence
