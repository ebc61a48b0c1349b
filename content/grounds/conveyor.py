"""The conveyor: one skeleton that plays its left end, a piece of its middle or its right end."""

from math import pi

from assetbuild.draw import Picture, box, darken, fill, lighten, linear, mirrored, outline_of
from assetbuild.draw import place, polar, polygon, solid, star_points
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.grounds.materials import BRASS, IRON, SCALE, TILE, object_rig, rivet

LEATHER = "#574a6b"
CLEAT = "#ffd75e"
ARROW = "#fff3d0"

RADIUS = 40  # of the belt's ends
TRACK = RADIUS - 9  # the middle of the belt
AXLE = TILE / 2 - RADIUS  # from the middle of an end piece, outwards
PITCH = TILE / 2  # from cleat to cleat
CYCLE = PITCH / 2 / 110  # seconds for a belt at 110 px/s to move by one pitch
STEPS = 13
OVERLAP = 2


def _belt(left, right):
    """The belt and the housing inside it, between two axles. It is shaded alike above and below, as ends turn over."""

    def layer(radius):
        return box(left - radius, -radius, right - left + 2 * radius, 2 * radius, radius)

    housing = linear(darken(IRON, 0.3), lighten(IRON, 0.35), darken(IRON, 0.3))
    return (
        fill(layer(RADIUS), outline_of(LEATHER))
        + fill(layer(RADIUS - 4), linear(lighten(LEATHER, 0.3), LEATHER, lighten(LEATHER, 0.3)))
        + fill(layer(RADIUS - 14), outline_of(LEATHER))
        + fill(layer(RADIUS - 17), housing)
    )


def _cleat(x, y, angle=0):
    return place(fill(box(-9, -4, 18, 8, 3.5), CLEAT), x, y, rotate=angle)


def _cut(drawing):
    return Picture.centred(drawing, (TILE + 2 * OVERLAP) * SCALE, 2 * RADIUS * SCALE, SCALE)


def _middle(phase):
    steps = range(-2, 3)
    cleats = "".join(_cleat(side * (step + phase) * PITCH, -side * TRACK) for step in steps for side in (1, -1))
    return _cut(_belt(-2 * TILE, 2 * TILE) + cleats)


def _end(phase):
    """The right end. Its cleats close up a little, so that a whole number of them goes round."""
    straight, bend = TILE / 2 + AXLE, pi * TRACK
    pitch = (2 * straight + bend) / 4
    cleats = ""
    for step in range(-1, 5):
        run = (step + phase) * pitch - straight
        if run < 0:
            cleats += _cleat(AXLE + run, -TRACK)
        elif run < bend:
            angle = 180 * run / bend
            cleats += _cleat(*polar(TRACK, angle - 90, AXLE), angle)
        else:
            cleats += _cleat(AXLE + bend - run, TRACK)
    return _cut(_belt(-2 * TILE, AXLE) + cleats)


def _wheel():
    cog = solid(polygon(star_points(0, 0, 24, 15, 8), 3), BRASS, 1, width=1.3)
    return cog + rivet(0, 0, 6, IRON)


def _arrows():
    chevron = fill(polygon("-11,-14 0,-14 13,0 0,14 -11,14 1,0", 2), ARROW, outline=outline_of(IRON), width=2.5)
    return place(chevron, -13, 0) + place(chevron, 13, 0)


def rigs():
    rig = object_rig("truckle")
    belts = {f"end{step}": _end(step / STEPS) for step in range(STEPS)}
    belts |= {f"middle{step}": _middle(step / STEPS) for step in range(STEPS)}
    rig.bone("piece", (0, 0))
    rig.slot("belt", belts, "piece")
    rig.part("wheel", Placed(_wheel(), (AXLE, 0)), (AXLE, 0), "piece")
    rig.slot("arrows", {"right": _arrows(), "left": mirrored(_arrows())}, shown=None)

    for name, sign in (("right", 1), ("left", -1)):

        def run(shape, sign=sign):
            return m.flip_book("belt", [f"{shape}{sign * step % STEPS}" for step in range(STEPS)])

        end = run("end") + m.rotate("wheel", [0, sign * 90], m.LINEAR)
        rig.animation(f"{name}_1", CYCLE, end, m.rotate("piece", 180))
        rig.animation(f"{name}_2", CYCLE, run("middle"), m.show("wheel", None), m.show("arrows", name))
        rig.animation(f"{name}_3", CYCLE, end)
    return [rig]
