"""Everything that is laid on a map, derived from a zone's painters: slopes, mirror images and fading ends included.

Each function yields (key, texels, origin), where `origin` is the (column, row) of the texels' top left cell relative
to the cell that the piece is laid on. A `facing` or `heading` is -1 for left or up and 1 for right or down.
"""

from math import ceil, floor

import numpy

from assetbuild.draw import Picture, place, seeded
from assetbuild.stage.terrain import TILE
from assetbuild.stage.texels import CELL, cell_column, cell_row, faded, name_of, paint, paint_loop, shear, sweep
from assetbuild.stage.zone import CAP_PERIOD, EDGE_PERIOD, FILL_PERIOD, LIQUID_PERIOD, STUMP_WIDTH, WALL_PERIOD, On

PROFILES = ((0, 0), (1, 0), (0, 1), (1, 0.5), (0.5, 0), (0, 0.5), (0.5, 1))
TAIL = 22  # px over which an edge fades once it has run into the earth
HEAD = (16, 12)  # px under a cliff's top at which its side begins to show, and over which it fades in

# Where a prop's origin lies in its cell, in px.
_ANCHORS = {On.FLOOR: TILE, On.CEILING: 0, On.WALL: TILE / 2, On.EARTH: TILE / 2}


def all_pieces(zone):
    for maker in (_fills, _caps, _sides, _undersides, _corners, _wall_rims, _liquid_tops, _blocks, _stumps, _props):
        yield from maker(zone)


def _fills(zone):
    for name, (columns, rows) in (("fill", FILL_PERIOD), ("wall", WALL_PERIOD), ("liquid", LIQUID_PERIOD)):
        texels = paint_loop(getattr(zone, name), (0, 0, columns * TILE, rows * TILE), "xy")
        _require_opaque(texels, f"the {name} must be opaque")
        for y in range(rows):
            for x in range(columns):
                yield (name, x, y), cell_column(cell_row(texels, y), x), (0, 0)


def _caps(zone):
    strip = paint_loop(zone.cap, (0, -TILE, CAP_PERIOD * TILE, 3 * TILE), "x")
    _require_opaque(cell_row(strip, 1), f"the cap must be opaque from y 0 to {TILE}")
    for phase in range(CAP_PERIOD):
        column = cell_column(strip, phase)
        for profile in PROFILES:
            yield ("cap", *profile, phase), shear(column, *profile), (0, -1)
        for heading in (-1, 1):
            yield ("cap_tail", heading, phase), _cap_tail(column[CELL:], heading), (0, 0)


def _cap_tail(texels, heading):
    """A rounded wedge: the turf stops soon, and the soil under it melts into the fill."""
    return faded(texels, lambda x, y: 1 - _travelled(x, heading) / numpy.clip(y * 1.1, 1, TILE))


def _sides(zone):
    strip = paint_loop(zone.side, (-TILE, 0, 2 * TILE, EDGE_PERIOD * TILE), "y")
    for phase in range(EDGE_PERIOD):
        row = cell_row(strip, phase)
        yield from _both_ways("side", row, (-1, 0), phase)
        yield from _both_ways("side_head", faded(row, lambda x, y: (y - HEAD[0]) / HEAD[1]), (-1, 0), phase)
        for heading in (-1, 1):
            tail = faded(row, lambda x, y: 1 - _travelled(y, heading) / TAIL)
            yield from _both_ways("side_tail", tail[:, CELL:], (0, 0), heading, phase)


def _undersides(zone):
    strip = paint_loop(zone.underside, (0, -TILE, EDGE_PERIOD * TILE, 2 * TILE), "x")
    for phase in range(EDGE_PERIOD):
        column = cell_column(strip, phase)
        yield ("underside", phase), column, (0, 0)
        for heading in (-1, 1):
            tail = faded(column[:CELL], lambda x, y: 1 - _travelled(x, heading) / TAIL)
            yield ("underside_tail", heading, phase), tail, (0, 0)


def _corners(zone):
    """A brow is laid on the cell whose top left corner it covers; a heel and a nook on the cliff's lowest cell."""
    for name, top in (("brow", -1), ("heel", 0), ("nook", 0)):
        yield from _both_ways(name, paint(_drawn(getattr(zone, name)), -TILE, -TILE, 2 * TILE, 2 * TILE), (-1, top))


def _wall_rims(zone):
    strip = paint_loop(zone.wall_rim, (0, -TILE, EDGE_PERIOD * TILE, 2 * TILE), "x")
    for phase in range(EDGE_PERIOD):
        column = cell_column(strip, phase)
        yield ("rim_across", -1, phase), column, (0, -1)
        yield ("rim_across", 1, phase), column[::-1], (0, 0)
        yield from _both_ways("rim_down", column.swapaxes(0, 1), (-1, 0), phase)
        for down_phase in range(EDGE_PERIOD):
            corner = sweep(column[:CELL, 0], cell_column(strip, down_phase)[:CELL, 0])
            yield from _both_ways("rim_corner", corner, (-1, -1), -1, phase, down_phase)
            yield from _both_ways("rim_corner", corner[::-1], (-1, 1), 1, phase, down_phase)


def _liquid_tops(zone):
    strip = paint_loop(zone.liquid_top, (0, -TILE, LIQUID_PERIOD[0] * TILE, 2 * TILE), "x")
    for phase in range(LIQUID_PERIOD[0]):
        yield ("liquid_top", phase), cell_column(strip, phase), (0, -1)


def _blocks(zone):
    for index, painter in enumerate(zone.blocks):
        yield ("block", index), paint(painter(seeded(index)), 0, 0, TILE, TILE), (0, 0)


def _stumps(zone):
    width = STUMP_WIDTH + 2 * TILE
    shaft = paint_loop(zone.stump_shaft, (0, 0, STUMP_WIDTH, 2 * TILE), "y")
    for phase in range(2):
        yield ("stump_shaft", phase), cell_row(shaft, phase), (0, 0)
    yield ("stump_lip",), paint(_drawn(zone.stump_lip), -TILE, -TILE, width, 2 * TILE), (-1, -1)
    yield ("stump_foot",), paint(_drawn(zone.stump_foot), -TILE, -TILE, width, 2 * TILE), (-1, 0)


def _props(zone):
    for name, prop in zone.props.items():
        fit = Picture.fit(place(prop.paint(seeded(name)), TILE / 2, _ANCHORS[prop.on]))
        left, top = floor(fit.left / TILE), floor(fit.top / TILE)
        right, bottom = ceil((fit.left + fit.width) / TILE), ceil((fit.top + fit.height) / TILE)
        # The earth hides what reaches into it.
        top, bottom = (0 if prop.on is On.CEILING else top), (1 if prop.on is On.FLOOR else bottom)
        texels = paint(fit.drawing, left * TILE, top * TILE, (right - left) * TILE, (bottom - top) * TILE)
        yield ("prop", name), texels, (left, top)


def _both_ways(name, texels, origin, *rest):
    yield (name, -1, *rest), texels, origin
    yield (name, 1, *rest), texels[:, ::-1], (1 - origin[0] - texels.shape[1] // CELL, origin[1])


def _travelled(position, heading):
    """How far into a cell a position is for something that comes in with the given heading."""
    return position if heading > 0 else TILE - position


def _drawn(painter):
    return painter(seeded(name_of(painter)))


def _require_opaque(texels, message):
    if texels[..., 3].min() < 0.99:
        raise ValueError(message)
