"""Decides where a stage's props go: those placed by hand, and then a seeded scattering of the rest."""

from assetbuild.draw import seeded
from assetbuild.stage.checks import CASTLE_COLUMNS
from assetbuild.stage.notation import GOAL, PROP, Fit
from assetbuild.stage.terrain import AIR, GROUND, WALL
from assetbuild.stage.zone import On

SMALL = 4  # tiles; a small prop may stand in front of a large one
LOW = 2  # rows; a prop that is no higher hides nothing that matters


def place_props(stage, things, props, tileset):
    """(name, cell) pairs, from back to front."""
    scenery = _Scenery(stage, things, props, tileset)
    for thing in things:
        if thing.object.type == PROP:
            scenery.place_by_hand(thing)
    for name in scenery.largest_first:
        if stage.scatter and props[name].every:
            scenery.scatter(name)
    return sorted(scenery.placed, key=lambda prop: scenery.largest_first.index(prop[0]))


class _Scenery:
    def __init__(self, stage, things, props, tileset):
        self._stage, self._terrain, self._props = stage, stage.terrain, props
        self._shapes = {name: list(tileset.pieces["prop", name]) for name in props}
        self._rng = seeded(stage.path.stem)
        self._taken = set()
        self._busy = _busy_cells(stage, things)
        self.largest_first = sorted(props, key=lambda name: -len(self._shapes[name]))
        self.placed = []

    def place_by_hand(self, thing):
        """Without a name, it is the largest prop that fits."""
        fitting = (name for name in self.largest_first if self._fits(name, *thing.cell))
        name = thing.entry.placing.get("name") or next(fitting, None)
        if name is None:
            raise self._stage.error_at(thing.cell, "no prop fits here: put it on a floor, ceiling or back wall")
        if name not in self._props:
            raise self._stage.error_at(thing.cell, f"this zone's props are {', '.join(self._props)}")
        self._place(name, thing.cell)

    def scatter(self, name):
        every = self._props[name].every
        sites = [cell for cell in self._terrain.cells() if self._is_site(self._props[name], *cell)]
        self._rng.shuffle(sites)
        wanted = int(len(sites) / every + self._rng.random())
        chosen = [cell for placed, cell in self.placed if placed == name]
        apart = every / 2 if self._props[name].on in (On.FLOOR, On.CEILING) else every ** 0.5
        for x, y in sites:
            if len(chosen) < wanted and all(abs(x - u) + abs(y - v) >= apart for u, v in chosen):
                if self._fits(name, x, y) and self._keeps_clear(name, x, y):
                    chosen.append((x, y))
                    self._place(name, (x, y))

    def _place(self, name, cell):
        self.placed.append((name, cell))
        self._taken.update(self._claims(name, *cell))

    def _covered(self, name, x, y):
        return [(x + across, y + down) for across, down in self._shapes[name]]

    def _claims(self, name, x, y):
        return [(cell, len(self._shapes[name]) <= SMALL) for cell in self._covered(name, x, y)]

    def _is_site(self, prop, x, y):
        at = self._terrain.at
        if prop.on is On.EARTH:
            return self._is_buried(x, y)
        if prop.on is On.WALL or at(x, y) not in (AIR, WALL):
            return prop.on is On.WALL and at(x, y) == WALL
        support = y + (1 if prop.on is On.FLOOR else -1)
        return all(at(x + across, support) == GROUND for across in range(-(prop.footing // 2), prop.footing // 2 + 1))

    def _is_buried(self, x, y):
        return all(self._terrain.at(x + across, y + down) == GROUND for across in (-1, 0, 1) for down in (-1, 0, 1))

    def _fits(self, name, x, y):
        prop, cells = self._props[name], self._covered(name, x, y)
        if not self._is_site(prop, x, y):
            return False
        if prop.on is On.EARTH:
            return all(self._is_buried(*cell) for cell in cells)
        room = WALL if prop.on is On.WALL else AIR if prop.outdoors else AIR + WALL
        return all(self._terrain.at(*cell) in room for cell in cells)

    def _keeps_clear(self, name, x, y):
        cells = self._covered(name, x, y)
        is_low = len({row for _, row in cells}) <= LOW
        return self._taken.isdisjoint(self._claims(name, x, y)) and (is_low or self._busy.isdisjoint(cells))


def _busy_cells(stage, things):
    """Where tall scenery would muddle what the player has to read: all that stays in its place, and the keep."""
    cells = {cell for cell, symbol in stage.marks.items() if stage.legend[symbol].kind.fit is not Fit.STAND}
    for thing in things:
        if thing.object.type == GOAL:
            cells.update((thing.cell[0] + across, thing.cell[1]) for across in range(-2, CASTLE_COLUMNS))
    return cells
