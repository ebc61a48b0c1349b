"""Reads a .stage file: a header, legend lines, then sections of grid that follow one another from left to right."""

import re
from dataclasses import dataclass, field

from assetbuild.stage.legend import EntryError, read_entry
from assetbuild.stage.notation import DEFAULT_LEGEND
from assetbuild.stage.terrain import AIR, EARTH, GROUND, LIQUID, TERRAIN, WALL, Terrain

LEAST_ROWS = 19  # fills a 4:3 window
LEAST_COLUMNS = 33  # fills a 21:9 window
MOST_ROWS = 61  # the far background of a taller map would slide out of the window

_HEADER_CHOICES = {
    "zone": {str(zone): zone for zone in range(1, 11)},
    "background": {"1": 1, "2": 2},
    "above": {"air": AIR, "wall": WALL, "ground": GROUND},
    "scatter": {"on": True, "off": False},
}


class StageError(Exception):
    """A mistake in a stage source. The message starts with file, line and column."""


@dataclass
class Stage:
    """A stage as its author wrote it. `marks` holds the symbol of every cell with a thing in it."""

    path: object
    idea: str = ""
    zone: int = 1
    background: int = 1
    above: str = AIR
    scatter: bool = True
    legend: dict = field(default_factory=lambda: {symbol: read_entry(text) for symbol, text in DEFAULT_LEGEND.items()})
    terrain: Terrain = None
    marks: dict = field(default_factory=dict)
    places: dict = field(default_factory=dict)

    def error(self, message, line=1, column=1):
        return StageError(f"{self.path}:{line}:{column}: {message}")

    def error_at(self, cell, message):
        return self.error(message, *self.places.get(cell, ()))


def read_stage(path, text=None):
    stage = Stage(path)
    sections = []
    for number, line in enumerate((path.read_text(encoding="utf-8") if text is None else text).splitlines(), 1):
        line = line.rstrip()
        if line.startswith(";"):
            continue
        if re.match(r"\[.*\]$", line):
            sections.append([])
        elif sections:
            sections[-1].append((number, line))
        elif line:
            _read_head_line(stage, number, line)
    if not stage.idea:
        raise stage.error("a stage starts with its idea: 'idea: ...'")
    _read_grid(stage, [rows for rows in map(_without_blank_ends, sections) if rows])
    return stage


def _read_head_line(stage, number, line):
    if legend := re.match(r"(\S) += +(\S.*)", line):
        _read_legend_line(stage, number, line, legend[1], legend[2].split(" ;")[0])
    elif header := re.match(r"(\w+): *(.*)", line):
        _read_header_line(stage, number, *header.groups())
    else:
        raise stage.error("expected 'key: value', 'a = kind options' or '[section title]'", number)


def _read_legend_line(stage, number, line, symbol, text):
    if symbol in TERRAIN:
        raise stage.error(f"'{symbol}' is terrain and cannot be given another meaning", number)
    try:
        stage.legend[symbol] = read_entry(text)
    except EntryError as error:
        raise stage.error(error, number, line.find(error.word, 1) + 1) from None


def _read_header_line(stage, number, key, value):
    if key == "idea":
        stage.idea = value
    elif key not in _HEADER_CHOICES:
        raise stage.error(f"the header knows idea, {', '.join(_HEADER_CHOICES)}", number)
    elif value not in _HEADER_CHOICES[key]:
        raise stage.error(f"{key} is one of {', '.join(_HEADER_CHOICES[key])}", number, len(key) + 3)
    else:
        setattr(stage, key, _HEADER_CHOICES[key][value])


def _without_blank_ends(rows):
    written = [index for index, (_, line) in enumerate(rows) if line]
    return rows[written[0] : written[-1] + 1] if written else []


def _read_grid(stage, sections):
    if not sections:
        raise stage.error("there is no grid: start one with '[section title]'")
    tallest = max(sections, key=len)
    if len(tallest) > MOST_ROWS:
        raise stage.error(f"a map has at most {MOST_ROWS} rows", tallest[0][0])
    rows = [[] for _ in range(max(LEAST_ROWS, len(tallest)))]
    for section in sections:
        _append_section(stage, rows, section)
    for y, row in enumerate(rows):
        stage.marks.update({(x, y): symbol for x, symbol in enumerate(row) if symbol not in TERRAIN})
        last = row[-1] if row[-1] in (GROUND, WALL, LIQUID) else AIR
        row += last * (LEAST_COLUMNS - len(row))
    for (x, y), symbol in stage.marks.items():
        rows[y][x] = stage.legend[symbol].placing.get("in", symbol)
    backdrops = [[_backdrop(rows, x, y) for x in range(len(row))] for y, row in enumerate(rows)]
    for x, y in stage.marks:
        rows[y][x] = rows[y][x] if rows[y][x] in TERRAIN else backdrops[y][x]
    stage.terrain = Terrain(rows, backdrops)


def _append_section(stage, rows, section):
    """Sections stand on the bottom of the map."""
    left, top = len(rows[0]), len(rows) - len(section)
    width = max(len(line) for _, line in section)
    for row in rows[:top]:
        row += stage.above * width
    for y, (number, line) in enumerate(section, top):
        if 0 < len(line) < width and line[-1] in (GROUND, WALL, LIQUID):
            message = f"this row is {len(line)} wide and its section {width}: fill it, or end it with '{AIR}'"
            raise stage.error(message, number, len(line))
        for x, symbol in enumerate(line.ljust(width).replace(" ", AIR)):
            if symbol not in TERRAIN and symbol not in stage.legend:
                raise stage.error(f"{symbol!r} is not in the legend", number, x + 1)
            rows[y].append(symbol)
            stage.places[left + x, y] = (number, x + 1)


def _backdrop(rows, x, y):
    """What is behind a cell: whatever most of its nearest open neighbours show, those beside it counting more."""
    if rows[y][x] in (AIR, WALL, LIQUID):
        return rows[y][x]
    if rows[y][x] == GROUND:
        return AIR
    votes = dict.fromkeys((AIR, WALL, LIQUID), 0)
    for step_x, step_y, weight in ((-1, 0, 3), (1, 0, 3), (0, -1, 2), (0, 1, 2)):
        column, row = x, y
        while 0 <= row < len(rows) and 0 <= column < len(rows[row]):
            held = rows[row][column]
            if held in votes:
                votes[held] += weight
            if held in votes or (held in EARTH and (column, row) != (x, y)):
                break
            column, row = column + step_x, row + step_y
    return max(votes, key=votes.get)
