"""Chooses the tiles of a stage. Pieces pile up cell by cell, and the piles are then sliced into layers."""

import itertools
from collections import defaultdict

from assetbuild.draw import seeded
from assetbuild.stage.scenery import place_props
from assetbuild.stage.terrain import AIR, BLOCK, EARTH, GROUND, LIQUID, STUMP, WALL, rectangles
from assetbuild.stage.tileset import drawn_zones, tileset_of, zone_art
from assetbuild.stage.zone import CAP_PERIOD, EDGE_PERIOD, FILL_PERIOD, LIQUID_PERIOD, WALL_PERIOD, On

BOTH_WAYS = (-1, 1)


class Dressing:
    """`back` and `front` are lists of layers, {(column, row): gid}, drawn behind and in front of everything alive."""

    def __init__(self, stage, things):
        # A stage can be laid out before its zone is drawn.
        self.zone_number = stage.zone if stage.zone in drawn_zones() else 1
        self.tileset = tileset_of(self.zone_number)
        self._zone = zone_art(self.zone_number)
        self._terrain = stage.terrain
        self._cells = set(stage.terrain.cells())
        self._piles = defaultdict(list)
        props = place_props(stage, things, self._zone.props, self.tileset)
        self._lay_back_wall()
        self._lay_props(props, buried=False)
        self._lay_liquid()
        self._lay_pattern("fill", FILL_PERIOD, self._terrain.cells(GROUND))
        self._lay_caps()
        self._lay_props(props, buried=True)
        self._lay_edges()
        self._lay_corners()
        self._lay_blocks(seeded(stage.path.stem))
        self._lay_stumps()
        hiding = self._hiding_places()
        self.back = self._slice(self._cells - hiding)
        self.front = self._slice(self._cells & hiding)

    def _lay(self, key, x, y, allowed=lambda column, row: True):
        for (across, down), gid in self.tileset.pieces[key].items():
            if allowed(x + across, y + down):
                pile = self._piles[x + across, y + down]
                if gid in self.tileset.opaque:
                    pile.clear()
                pile.append(gid)

    def _lay_pattern(self, name, period, cells):
        for x, y in cells:
            self._lay((name, x % period[0], y % period[1]), x, y)

    def _is_earth(self, x, y):
        return self._terrain.at(x, y) in EARTH

    def _backed_by(self, backdrop):
        return [cell for cell in self._terrain.cells() if self._terrain.backdrop(*cell) == backdrop]

    def _lay_back_wall(self):
        def is_open(x, y):
            return self._terrain.backdrop(x, y) == AIR and self._terrain.at(x, y) != GROUND

        cells = self._backed_by(WALL)
        self._lay_pattern("wall", WALL_PERIOD, cells)
        for x, y in cells:
            for facing in BOTH_WAYS:
                if is_open(x + facing, y):
                    self._lay(("rim_down", facing, y % EDGE_PERIOD), x, y)
                if is_open(x, y + facing):
                    self._lay(("rim_across", facing, x % EDGE_PERIOD), x, y)
            for across, down in itertools.product(BOTH_WAYS, repeat=2):
                if is_open(x + across, y) and is_open(x, y + down):
                    phases = (x + (across > 0)) % EDGE_PERIOD, (y + (down > 0)) % EDGE_PERIOD
                    self._lay(("rim_corner", across, down, *phases), x, y)

    def _lay_props(self, props, buried):
        for name, cell in props:
            if (self._zone.props[name].on is On.EARTH) == buried:
                self._lay(("prop", name), *cell)

    def _lay_liquid(self):
        for x, y in self._backed_by(LIQUID):
            if self._terrain.backdrop(x, y - 1) == LIQUID:
                self._lay_pattern("liquid", LIQUID_PERIOD, [(x, y)])
            else:
                if self._terrain.backdrop(x, y - 1) == WALL:
                    self._lay_pattern("wall", WALL_PERIOD, [(x, y)])
                self._lay(("liquid_top", x % LIQUID_PERIOD[0]), x, y)

    def _lay_caps(self):
        surfaces = self._terrain.surfaces()
        for top in surfaces:
            key = ("cap", top.left, top.right, top.column % CAP_PERIOD)
            self._lay(key, top.column, top.row, self._within_earth_from(top.row))
        for top, heading, level in self._loose_ends():
            x = top.column + heading
            if self._is_earth(x, level):
                self._lay(("cap_tail", heading, x % CAP_PERIOD), x, level, self._within_earth_from(level))

    def _within_earth_from(self, top):
        """A cap stops at the underside of thin ground."""
        return lambda x, y: all(self._is_earth(x, row) for row in range(top, y + 1))

    def _loose_ends(self):
        """(surface, heading, row just under the end) wherever a surface does not go on into the next column."""
        surfaces = self._terrain.surfaces()
        ends = [(top, -1, top.row + top.left) for top in surfaces] + [(top, 1, top.row + top.right) for top in surfaces]
        taken = {(top.column, heading, level) for top, heading, level in ends}
        return [
            (top, heading, int(level))
            for top, heading, level in ends
            if (top.column + heading, -heading, level) not in taken and 0 <= top.column + heading < self._terrain.width
        ]

    def _is_cliff(self, x, y, facing):
        profile = self._terrain.profile
        return profile(x, y)[facing > 0] == 0 and profile(x + facing, y)[facing < 0] == 1

    def _is_ceiling(self, x, y):
        return self._is_earth(x, y) and not self._is_earth(x, y + 1)

    def _lay_edges(self):
        for x, y in self._terrain.cells(EARTH):
            for way in BOTH_WAYS:
                if self._is_cliff(x, y, way):
                    self._lay_side(x, y, way)
        for x, y in self._terrain.cells(EARTH):
            if self._is_ceiling(x, y):
                self._lay(("underside", x % EDGE_PERIOD), x, y)
                for way in BOTH_WAYS:
                    if self._is_earth(x + way, y) and not self._is_ceiling(x + way, y):
                        self._lay(("underside_tail", way, (x + way) % EDGE_PERIOD), x + way, y)

    def _lay_side(self, x, y, facing):
        self._lay(("side_head" if self._is_brow(x, y, facing) else "side", facing, y % EDGE_PERIOD), x, y)
        for heading in BOTH_WAYS:
            row = y + heading
            if self._terrain.at(x, row) == GROUND and not self._is_cliff(x, row, facing):
                self._lay(("side_tail", facing, heading, row % EDGE_PERIOD), x, row)

    def _is_brow(self, x, y, facing):
        return self._terrain.profile(x, y - 1)[facing > 0] == 1

    def _lay_corners(self):
        cliffs = [(x, y, way) for x, y in self._terrain.cells(EARTH) for way in BOTH_WAYS if self._is_cliff(x, y, way)]
        for x, y, facing in cliffs:
            if self._is_ceiling(x, y):
                self._lay(("heel", facing), x, y)
            elif self._is_earth(x + facing, y + 1) and not self._is_cliff(x, y + 1, facing):
                self._lay(("nook", facing), x, y)
        for x, y, facing in cliffs:
            if self._is_brow(x, y, facing):
                self._lay(("brow", facing), x, y)

    def _lay_blocks(self, rng):
        for x, y in self._terrain.cells(BLOCK):
            self._lay(("block", rng.randrange(len(self._zone.blocks))), x, y)

    def _lay_stumps(self):
        for x, top, _, height in rectangles(self._terrain.cells(STUMP)):
            for y in range(top, top + height):
                self._lay(("stump_shaft", y % 2), x, y)
            self._lay(("stump_foot",), x, top + height - 1)
            self._lay(("stump_lip",), x, top)

    def _hiding_places(self):
        """Plants sink into stumps and the ground under them, and whatever falls into a pit goes under."""
        stumps = self._terrain.cells(STUMP)
        return {*stumps, *((x, y + 1) for x, y in stumps), *self._backed_by(LIQUID)}

    def _slice(self, cells):
        piles = {cell: pile for cell, pile in self._piles.items() if cell in cells}
        depth = max(map(len, piles.values()), default=0)
        return [{cell: pile[level] for cell, pile in piles.items() if level < len(pile)} for level in range(depth)]
