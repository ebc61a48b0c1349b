"""The carved crate with its glowing acorn, and the clay brick that may hide one."""

from assetbuild.draw import Picture, box, brush, clip, darken, fill, glint, glow, inset, line, linear, place
from assetbuild.draw import polygon, seeded, solid, spot, turn, wood_grain
from assetbuild.rig import Rig
from assetbuild.rig import motion as m
from content.items.sparkle import add_sparks, scatter, twinkle

SHEET = "ingame"

SCALE = 0.5  # a tile is drawn 104 across
MORTAR = "#6a2a1e"
# Left, top, width, height and colour of each brick in a tile.
BRICKS = (
    (-48, -48, 58, 29, "#e68e5c"),
    (14, -48, 34, 29, "#d87450"),
    (-48, -15, 30, 29, "#d06c48"),
    (-14, -15, 62, 29, "#e28454"),
    (-48, 18, 52, 30, "#dd7c50"),
    (8, 18, 40, 30, "#cc6846"),
)


def _clay(left, top, width, height, colour):
    rng = seeded(f"brick {left} {top}")
    pits = "".join(
        spot(left + rng.uniform(7, width - 7), top + rng.uniform(9, height - 7), 2.4, 1.7, "#8a3a24", 0.5)
        for _ in range(width // 18)
    )
    crack = line(f"M{left + width * 0.66},{top}l-6,9l6,6l-3,5", MORTAR, 1.8, 0.8) if width > 55 else ""
    return solid(box(left, top, width, height, 7), colour, 5, pits + crack, 1.2, MORTAR, 0.75)


def _wall():
    mortar = fill(box(-50, -50, 100, 100, 9), "#7a3424", outline="#561e16", width=3)
    return mortar + "".join(_clay(*brick) for brick in BRICKS)


def frames():
    return {"ground_tile_2": Picture.centred(_wall(), 54, 54, SCALE)}


def brick():
    rig = Rig("Brick", "objects", scale=SCALE)
    rig.part("wall", _wall(), (0, 0))
    flights = []
    for index, (left, top, width, height, colour) in enumerate(BRICKS):
        name, x, y = f"piece{index}", left + width / 2, top + height / 2
        rig.part(name, _clay(left, top, width, height, colour), (x, y), shown=None)
        flights.append(
            m.show(name, True)
            + m.move_x(name, [0, x * 5], m.LINEAR)
            + m.move_y(name, {0: 0, 0.36: y * 1.4 - 110, 1: 220 + y * 2}, [m.EASE_OUT, m.EASE_IN])
            + m.rotate(name, [0, x * 12], m.LINEAR)
            + m.scale(name, {0: 1, 0.7: 0.8, 1: 0}, m.LINEAR)
        )
    rig.animation("idle", 1)
    rig.animation("broken", 0.7, m.show("wall", {0: None}), flights)
    return rig


ACORN_NUT = "M-19,-4C-21,16 -9,25 0,31C9,25 21,16 19,-4Z"
ACORN_CUP = "M-25,-2C-27,-27 27,-27 25,-2Q0,5 -25,-2Z"
ACORN_TILT = 12


def _acorn():
    outline = "#7a3a0c"
    scales = line("M-15,-15l6,12M-3,-19l7,17M10,-17l6,13M-22,-9Q0,-4 22,-9", "#b8650a", 1.8)
    drawing = solid(ACORN_NUT, "#fff0a8", 4, width=2, outline=outline, over=glint(-9, 9, 6, 2.6, 65))
    drawing += line("M0,-19q0,-8 6,-11", outline, 8) + line("M0,-19q0,-8 6,-11", "#ffc94a", 4)
    return turn(drawing + solid(ACORN_CUP, "#ffb52e", 3, scales, 2, outline), ACORN_TILT, 0, 0)


def _crate(wood, brass, carving):
    outline, panel = darken(wood, 0.78), box(-36, -36, 72, 72, 6)
    boards = line("M-12,-36V36M12,-36V36", outline, 2, 0.6)
    corner = solid(polygon("-50,-50 -24,-50 -24,-39 -39,-24 -50,-24", 3), brass, 2, width=1.2)
    corner += spot(-39, -39, 3.2, 3.2, darken(brass, 0.6))
    marks = wood_grain(seeded("crate"), -50, -50, 100, 100, wood)
    marks += inset(panel, linear(darken(wood, 0.52), darken(wood, 0.36)), 5, "#2c1408", outline)
    marks += clip(panel, boards + carving) + "".join(place(corner, rotate=angle) for angle in range(0, 360, 90))
    return solid(box(-49, -49, 98, 98, 11), wood, 5, marks, 2.4, outline)


def _empty_socket():
    socket = "".join(inset(shape, "#4a3428", 3, "#1c0e0c", "#3a261e") for shape in (ACORN_NUT, ACORN_CUP))
    return turn(socket + brush("-12,22,0.5 0,33,1.4 14,20,0.5", "#b09478", 0.6), ACORN_TILT, 0, 0)


def crate():
    rig = Rig("item_box", "objects", scale=SCALE)
    full = _crate("#e8a648", "#ffdc70", glow(0, 0, 50, "#ffb428", 0.9))
    rig.part("crate", {"full": full, "empty": _crate("#a08468", "#a8a4a0", _empty_socket())}, (0, 0))
    rig.part("light", glow(0, 0, 46, "#fff0a0", 1), (0, 0), "crate")
    rig.part("acorn", _acorn(), (0, 0), "crate")
    sparks = add_sparks(rig, 5)

    jolt = m.move_y("crate", {0: 0, 0.35: -30, 0.8: 3, 1: 0}, [m.EASE_OUT, m.EASE_IN, m.EASE])
    jolt += m.scale("crate", {0: (1.08, 0.9), 0.3: (0.96, 1.08), 0.8: (1.05, 0.95), 1: 1})
    rig.animation(
        "idle",
        1.8,
        m.alpha("light", [0.35, 1, 0.35]) + m.scale("acorn", [1, 1.08, 1]) + m.swing("acorn", 6),
        twinkle(sparks[:1], 58),
    )
    rig.animation("deactive2", 0.22, jolt, m.scale("acorn", [1, 1.25, 1]))
    rig.animation(
        "deactive",
        0.4,
        jolt.during(0, 0.55) + m.show("crate", {0.2: "empty"}),
        m.scale(["acorn", "light"], [1, 1.6], m.EASE_OUT) + m.fade_out(["acorn", "light"]).during(0.1, 0.6),
        scatter(sparks, 95) + m.show(["acorn", "light"], {0.7: None}),
    )
    return rig


def rigs():
    return [brick(), crate()]
