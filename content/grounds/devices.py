"""The spring and the switch, which stand on their origin, and the spike ball, which hangs about it."""

from assetbuild.draw import box, darken, ellipse, fill, glint, glow, inset, leaf, lighten, line, outline_of, polar
from assetbuild.draw import polygon, seeded, solid, spark, spot, turn, wood_grain
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.grounds.materials import BRASS, IRON, TIMBER, object_rig, rivet

CUSHION = "#f2557a"
AMBER = "#ffb02e"
SLATE = "#7d6fb0"
SOOT = "#736c9c"
STEEL = "#e4ebf7"
DANGER = "#f0412e"

SPRING_TOP = -104
COIL_FOOT, COIL_HEAD = -16, -76


def rigs():
    return [spring(), switch(), spike_ball()]


def _wire(path, colour):
    return line(path, outline_of(BRASS), 14) + line(path, colour, 8)


def _coil():
    pitch = (COIL_HEAD - COIL_FOOT) / 3
    heights = [COIL_FOOT + index * pitch for index in range(3)]
    behind = "".join(_wire(f"M27,{y + pitch / 2}L-27,{y + pitch}", darken(BRASS, 0.4)) for y in heights)
    fronts = [f"M-27,{y}Q6,{y + 4} 27,{y + pitch / 2}" for y in heights]
    return behind + "".join(_wire(path, BRASS) + line(path, lighten(BRASS, 0.7), 2.5, 0.9) for path in fronts)


def spring():
    """A quilted cushion on a brass coil."""
    rig = object_rig("spring")
    rig.part("coil", _coil(), (0, COIL_FOOT))
    grain = wood_grain(seeded("spring"), -42, -18, 84, 16, TIMBER)
    rig.slot("foot", solid(box(-42, -18, 84, 15, 6), TIMBER, 4, grain) + rivet(-30, -10, 3.5) + rivet(30, -10, 3.5))
    chevrons = "".join(line(f"M{x - 8},-84l8,-9l8,9", "#fff3e0", 4.5) for x in (-24, 0, 24))
    cushion = solid(box(-44, SPRING_TOP + 3, 88, 25, 12), CUSHION, 6, chevrons)
    rig.part("plate", solid(box(-37, -82, 74, 12, 5), TIMBER, 3) + cushion, (0, SPRING_TOP))
    rig.box("body_box", -44, SPRING_TOP, 88, 10, "plate")

    # How far the plate is down. It lingers at the bottom, which gives the player time to jump.
    press = {0: 0, 0.16: 44, 0.33: 48, 0.45: 0, 0.54: -20, 0.67: 12, 0.79: -7, 0.9: 3, 1: 0}
    length = COIL_FOOT - COIL_HEAD
    rig.animation(
        "active",
        0.6,
        m.move_y("plate", press),
        m.scale("coil", {moment: (1 + down / 200, 1 - down / length) for moment, down in press.items()}),
        m.scale("plate", {0: 1, 0.2: (1.12, 0.9), 0.4: 1, 0.54: (0.94, 1.08), 0.7: 1, 1: 1}),
        m.event("begin", 0.33),
        m.event("end", 0.44),
    )
    return rig


def switch():
    """A dome of amber, stamped with the coins' leaf, in a socket of dark stone."""
    rig = object_rig("switch")
    rig.part("halo", glow(0, -40, 62, "#ffe27a", 0.55), (0, -40))
    stamp = leaf(-14, -30, 40, -48, "#fff6d6", width=1.4)
    dome = solid("M-35,-18C-39,-86 39,-86 35,-18Z", AMBER, 8, stamp, over=glint(-19, -54, 8, 4, -45))
    rig.part("dome", dome, (0, -18))
    studs = "".join(rivet(x, -13, 4) for x in (-27, 0, 27))
    rig.slot("socket", solid(polygon("-39,-24 39,-24 45,-3 -45,-3", 6), SLATE, 5) + studs)
    sparks = [f"spark{index}" for index in range(8)]
    for name in sparks:
        rig.part(name, Placed(spark(0, 0, 17, "#ffe680"), (0, -36)), (0, -36), shown=None)

    rig.animation(
        "transform",
        0.6,
        m.scale("dome", {0: 1, 0.12: (1.15, 0.16), 0.3: (1, 0.4), 0.5: (1.02, 0.26), 1: (1.02, 0.26)}),
        m.colour("dome", ["#ffffff", "#b9a8a8"]),
        m.scale("halo", [1, 3], m.EASE_OUT),
        m.fade_out("halo"),
        m.show(sparks, True),
        m.burst(sparks, 120, turn=140),
        m.scale(sparks, {0: 0.4, 0.3: 1.1, 1: 0}),
    )
    return rig


def spike_ball():
    """Only the crown of spikes turns, so the light stays where it is."""
    rig = object_rig("spike_ball")
    tip = fill(box(-20, -70, 40, 23), DANGER) + fill(box(0, -70, 20, 50), darken(STEEL, 0.6), 0.35)
    spike = solid(polygon("-15,-25 0,-59 15,-25", 1.5), STEEL, 1, tip, width=1.6, outline=outline_of(SOOT))
    rig.bone("ball", (0, 0))
    rig.part("spikes", "".join(turn(spike, angle, 0, 0) for angle in range(0, 360, 40)), (0, 0), "ball")
    core = inset(ellipse(0, 0, 16), darken(DANGER, 0.2), 3, outline=outline_of(SOOT), width=2.5)
    studs = "".join(rivet(*polar(25, angle), 3, IRON) for angle in range(30, 390, 60))
    rig.slot("shell", solid(ellipse(0, 0, 33), SOOT, 8, core + studs, over=glint(-16, -20, 8, 4, -38, 0.6)), "ball")
    rig.part("ember", glow(0, 0, 20, "#ffd23f", 1) + spot(0, 0, 5, 5, "#fff6c8"), (0, 0), "ball")
    rig.animation(
        "edge_ball",
        1.2,
        m.rotate("spikes", [0, 80], m.LINEAR),
        m.scale("spikes", [0.96, 1.04, 0.96]),
        m.scale("ember", [0.6, 1.1, 0.6]),
    )
    return rig
