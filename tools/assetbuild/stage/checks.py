"""Mistakes that would give a stage which looks wrong or cannot be played."""

from assetbuild.stage.notation import BOSS, GOAL, START, Fit
from assetbuild.stage.terrain import (
    AIR,
    GENTLE_FALL,
    GENTLE_RISE,
    GROUND,
    LIQUID,
    SLOPES,
    SOLID,
    SQUARE,
    STUMP,
    rectangles,
    runs,
)

CASTLE_COLUMNS = 12  # the walk from the pole, and the keep at its end
CANNON_ROWS = 2
PULLEY_COLUMNS = 4


def check_terrain(stage):
    terrain = stage.terrain
    for x, y in terrain.cells(SLOPES):
        if terrain.at(x, y + 1) != GROUND:
            raise stage.error_at((x, y), f"a slope needs '{GROUND}' under it")
        if terrain.at(x, y - 1) in SOLID:
            raise stage.error_at((x, y), "a slope needs room above it")
    for symbol in (GENTLE_RISE, GENTLE_FALL):
        for line in runs(terrain.cells(symbol), (1, 0)):
            if len(line) != 2:
                raise stage.error_at(line[0], f"a gentle slope is two cells to a row: '{symbol * 2}'")
    for x, y, width, height in rectangles(terrain.cells(STUMP)):
        if width != 2 or any(terrain.at(x + side, y + height) not in SQUARE for side in (0, 1)):
            raise stage.error_at((x, y), "a stump is two cells wide, stands on level ground and touches no other")
    for x, y in terrain.cells(LIQUID):
        if terrain.backdrop(x, y + 1) != LIQUID:
            raise stage.error_at((x, y), "liquid must reach the bottom of the map: only the fall is deadly")
        if AIR in (terrain.at(x - 1, y), terrain.at(x + 1, y)):
            raise stage.error_at((x, y), "liquid needs a bank on either side")


def check_things(stage, things):
    for thing in things:
        kind = thing.entry.kind
        if kind.name == "cannon" and stage.marks.get((thing.cell[0], thing.cell[1] - 1)) != stage.marks[thing.cell]:
            raise stage.error_at(thing.cell, f"a cannon is at least {CANNON_ROWS} cells high")
        if kind.fit is Fit.PULLEY and stage.marks.get((thing.cell[0] + PULLEY_COLUMNS - 1, thing.cell[1])) is None:
            raise stage.error_at(thing.cell, f"a pulley is a row of at least {PULLEY_COLUMNS} cells")


def check_course(stage, things):
    """What a stage of the game needs, and a map for a test does not."""
    starts = [thing for thing in things if thing.object.type == START]
    ends = [thing for thing in things if thing.object.type in (GOAL, BOSS)]
    for found, what in ((starts, "start"), (ends, "goal or boss")):
        if len(found) != 1:
            raise stage.error_at(found[1].cell if found else None, f"a stage has exactly one {what}")
    x, y = ends[0].cell
    if x <= starts[0].cell[0]:
        raise stage.error_at((x, y), "the end must lie to the right of the start")
    if ends[0].object.type == GOAL and not all(_is_floor(stage.terrain, x + n, y) for n in range(CASTLE_COLUMNS)):
        raise stage.error_at((x, y), f"the goal needs {CASTLE_COLUMNS} cells of clear, level ground for the keep")


def _is_floor(terrain, column, row):
    return column < terrain.width and terrain.at(column, row) not in SOLID and terrain.at(column, row + 1) in SQUARE
