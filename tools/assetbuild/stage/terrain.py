"""The landscape of a stage as a grid of characters. Columns count from the left and rows from the top."""

from dataclasses import dataclass

TILE = 52  # px

AIR, GROUND, BLOCK, STUMP, WALL, LIQUID = ".#XU:~"
RISE, FALL, GENTLE_RISE, GENTLE_FALL = "/\\()"
SLOPES = RISE + FALL + GENTLE_RISE + GENTLE_FALL
EARTH = GROUND + SLOPES
SQUARE = GROUND + BLOCK + STUMP
SOLID = SQUARE + SLOPES
TERRAIN = SOLID + AIR + WALL + LIQUID


@dataclass(frozen=True)
class Surface:
    """The top of one cell of earth. `left` and `right` say how far under the cell's top its ends lie, in tiles."""

    column: int
    row: int
    left: float
    right: float


class Terrain:
    """What fills each cell, and what shows behind it. Beyond the map, the nearest cell carries on."""

    def __init__(self, rows, backdrops):
        self._rows = rows
        self._backdrops = backdrops
        self.width = len(rows[0])
        self.height = len(rows)

    def at(self, column, row):
        return self._nearest(self._rows, column, row)

    def backdrop(self, column, row):
        """AIR, WALL or LIQUID."""
        return self._nearest(self._backdrops, column, row)

    def cells(self, characters=TERRAIN):
        """The cells that hold one of the characters, in reading order."""
        return [(x, y) for y, row in enumerate(self._rows) for x, held in enumerate(row) if held in characters]

    def profile(self, column, row):
        """How far under the cell's top its earth begins on the left and on the right, in tiles: 1 if there is none."""
        held = self.at(column, row)
        if held in (GENTLE_RISE, GENTLE_FALL):
            second = column > 0 and self.at(column - 1, row) == held
            halves = {GENTLE_RISE: ((1, 0.5), (0.5, 0)), GENTLE_FALL: ((0, 0.5), (0.5, 1))}
            return halves[held][second]
        return {GROUND: (0, 0), RISE: (1, 0), FALL: (0, 1)}.get(held, (1, 1))

    def surfaces(self):
        """Every cell of earth with no earth on it."""
        tops = [(x, y) for x, y in self.cells(EARTH) if self.at(x, y - 1) not in EARTH]
        return [Surface(x, y, *self.profile(x, y)) for x, y in tops]

    def _nearest(self, rows, column, row):
        return rows[min(max(row, 0), self.height - 1)][min(max(column, 0), self.width - 1)]


def runs(cells, step):
    """Splits cells into unbroken lines that advance by `step`, in reading order of their first cells."""
    cells = set(cells)
    lines = []
    for x, y in sorted(cells, key=lambda cell: cell[::-1]):
        if (x - step[0], y - step[1]) not in cells:
            lines.append([])
            while (x, y) in cells:
                lines[-1].append((x, y))
                x, y = x + step[0], y + step[1]
    return lines


def rectangles(cells):
    """Splits cells into rectangles (column, row, width, height): rows as long as can be, stacked where they match."""
    found = {}
    for line in runs(cells, (1, 0)):
        (x, y), width = line[0], len(line)
        height = found.pop((x, width, y), 0)
        found[x, width, y + 1] = height + 1
    return sorted((x, bottom - height, width, height) for (x, width, bottom), height in found.items())
