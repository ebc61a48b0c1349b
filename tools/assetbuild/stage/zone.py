"""What a zone supplies. docs/making-zones.md shows each piece; y is down, and a tile is 52 px.

A painter that takes a `loop` draws something that repeats (see loop.py). The others take a seeded `rng`.
"""

from dataclasses import dataclass
from enum import Enum, auto
from typing import Callable, Sequence

from assetbuild.stage.terrain import TILE

# How many tiles pass before each pattern repeats.
CAP_PERIOD = 6
EDGE_PERIOD = 4
FILL_PERIOD = (10, 6)
WALL_PERIOD = (6, 4)
LIQUID_PERIOD = (4, 2)

STUMP_WIDTH = 2 * TILE

FAR_SIZE = (1680, 960)  # the widest window and the tallest
NEAR_SIZE = (2048, 480)  # every row of it is drawn over the whole window, so it stays low

LEAST_PROPS = 8


class On(Enum):
    """Where a prop goes, and so where the origin of its drawing is."""

    FLOOR = auto()  # the middle of its foot
    CEILING = auto()  # the point it hangs from
    WALL = auto()  # its middle; on the back wall
    EARTH = auto()  # its middle; buried, as a variation of the fill


@dataclass(frozen=True)
class Prop:
    """Scenery that nothing collides with. It is cut into tiles, so it is cheapest when it keeps within few."""

    paint: Callable
    every: int = 0  # about one is scattered in this many suitable cells; with 0 it is only placed by hand
    on: On = On.FLOOR
    footing: int = 1  # cells of level ground it needs, an odd number
    outdoors: bool = False  # never scattered in front of the back wall


@dataclass(frozen=True)
class Background:
    """The origin of both layers is their bottom left corner, so they are drawn at negative y."""

    far: Callable  # (rng): opaque, FAR_SIZE; stands still, centred in the window
    near: Callable  # (loop): NEAR_SIZE, clear along its top and covered along its bottom; scrolls and repeats


@dataclass(frozen=True)
class Zone:
    """Whatever faces sideways is drawn facing left and mirrored for the right."""

    fill: Callable  # (loop): the inside of the earth; opaque
    cap: Callable  # (loop): the ground's top at y 0; opaque from 0 to 52, within -52 to 104; sheared to make slopes
    side: Callable  # (loop, downwards): a cliff at x 0 with earth to its right; covers x 0, within -10 to 26
    underside: Callable  # (loop): a ceiling at y 0 with earth above; covers y 0, within -26 to 20
    brow: Callable  # (rng): the top corner of a cliff at (0, 0); hides the cut end of the cap down to y 30
    heel: Callable  # (rng): the bottom corner of an overhang at (0, 0)
    nook: Callable  # (rng): the inner corner at (0, 0) where a floor meets a cliff on its right
    blocks: Sequence[Callable]  # (rng): solid blocks that fill (0, 0) to (52, 52)
    stump_shaft: Callable  # (loop, downwards): a length of the hollow stump, from x 0 to 104
    stump_lip: Callable  # (rng): its mouth at y 0, over the shaft; what is above y 0 is behind the plant
    stump_foot: Callable  # (rng): where it meets the ground at y 0
    wall: Callable  # (loop): the back wall; opaque, and darker and flatter than anything solid
    wall_rim: Callable  # (loop): its edge at y 0 with the wall below; turned for the other three sides
    liquid: Callable  # (loop): the depths of whatever lies in pits; opaque
    liquid_top: Callable  # (loop): its top cell from y 0 to 52, with spray or glow above; meets the depths at 52
    props: dict  # {name: Prop}
    backgrounds: Sequence[Background]  # two; the second is for the later stages and the boss
