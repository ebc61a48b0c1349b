"""The furniture nobody dusts, and what is walled up in the cellars."""

from assetbuild.draw import blob, box, brush, curve, ellipse, fill, glow, inset, leaf, limb, line, linear, mirrored
from assetbuild.draw import place, polar, polygon, polyline, solid, spot
from content.zones.haunted_house.palette import BONE, GHOST, MORTAR, OAK, OUTLINE, PEWTER, TARNISH

EDGE, VELVET, WAX = "#2c1840", "#943c68", "#d8d4c8"
SUIT = "#787c9c"


def _piece(path, colour, depth=3, marks=""):
    return solid(path, colour, depth, marks, 1.1, EDGE, 0.35)


def candle(x, y, height, halo=16):
    flame = fill("M0,0C-6,-3 -3,-9 1,-14C1,-8 6,-3 0,0Z", linear("#58e8a0", "#f0fff0"))
    stick = fill(box(-3, -height, 6, height, 2), linear(WAX, "#948ca4")) + brush(
        [(-2, 1 - height, 1.8), (-3, 7 - height, 1.3)], "#f0f0e4"
    )
    return place(glow(0, -height - 6, halo, GHOST, 0.5) + stick + place(flame, 0, -height - 1), x, y)


def candles(_):
    return candle(-10, 0, 13) + candle(10, 0, 9) + candle(0, 0, 22) + spot(0, -1, 17, 2.6, WAX)


def candelabrum(_):
    stand = _piece("M-13,2Q-3,-4 -2,-14V-72H2V-14Q3,-4 13,2Z", TARNISH, 1) + _piece(ellipse(0, -36, 4.5, 6), TARNISH, 1)
    arm = line("M0,-52Q14,-48 14,-64M9,-65h10", TARNISH, 2.6) + candle(14, -66, 11, 11)
    return mirrored(arm) + stand + candle(0, -72, 14)


def clock(_):
    case = "M-21,2V-26L-15,-32L-17,-98L-22,-102V-134Q-10,-136 0,-150Q10,-136 22,-134V-102L17,-98L15,-32L21,-26V2Z"
    window = (
        inset("M-9,-38V-84Q0,-98 9,-84V-38Z", "#241c38", 2, OUTLINE)
        + line("M0,-90L3,-54", TARNISH, 2)
        + spot(3, -52, 5, 5, TARNISH)
    )
    hours = "".join(spot(*polar(11, angle, 0, -118), 0.9, 0.9, EDGE) for angle in range(0, 360, 30))
    face = _piece(ellipse(0, -118, 14), "#b8e0c8", 2, hours + line("M0,-128V-118L-4,-125", EDGE, 1.6))
    return place(
        _piece(case, OAK[1], 5, window + inset(box(-13, -22, 26, 16, 2), OAK[0], 2, OUTLINE)) + face, -2, rotate=1.5
    )


def armour(_):
    half = _piece(limb("6,-40,5.5 7,-22,4.5 7,-6,4"), SUIT, 2) + _piece("M2,1V-7Q14,-9 16,1Z", SUIT, 1)
    half += _piece(limb("13,-68,4 16,-54,3.6 12,-44,3.6"), SUIT, 2) + _piece(ellipse(13, -69, 7, 6), SUIT, 2)
    body = _piece(
        "M-11,-74H11Q13,-58 8,-50L13,-36H-13L-8,-50Q-13,-58 -11,-74Z", SUIT, 3, line("M-8,-50H8M0,-72v18", EDGE, 1.2)
    )
    visor = fill(box(-8, -89, 16, 4.5, 2), OUTLINE) + line("M-4,-81v4M0,-81v4M4,-81v4", EDGE, 1)
    helm = _piece("M-10,-75V-90Q-9,-99 0,-101Q9,-99 10,-90V-75Z", SUIT, 3, visor)
    halberd = line("M-19,1V-118", OAK[2], 2.4) + _piece(
        "M-19,-114Q-14,-114 -10,-120Q-5,-110 -10,-101Q-14,-107 -19,-107Z", SUIT, 1
    )
    return halberd + brush("0,-100,2 6,-109,4.5 16,-104,1", VELVET) + mirrored(half) + body + helm


def armchair(_):
    buttons = "".join(spot(x, y, 1.5, 1.5, EDGE, 0.7) for x, y in ((-8, -58), (8, -58), (0, -48), (-8, -38), (8, -38)))
    back = _piece("M-16,-20L-21,-64Q-12,-68 0,-82Q12,-68 21,-64L16,-20Z", VELVET, 4, buttons)
    arm = brush("16,-14,3 18,-6,2 20,1,2.4", OAK[1]) + _piece(limb("18,-34,5.5 17,-16,4"), VELVET, 2)
    return back + _piece(box(-16, -27, 32, 14, 6), "#ac5078") + mirrored(arm)


def shrouded_harp(_):
    strings = "".join(
        line(f"M{x},{-92 + (x + 28) * 0.36}V{-8 - (x + 28) * 0.95}", GHOST, 0.9, 0.6) for x in range(-20, 30, 7)
    )
    frame = "".join(
        _piece(limb(spine), TARNISH, 2)
        for spine in (
            "-24,-4,7 10,-38,5 36,-72,3",
            "-30,-98,5 -10,-96,4 12,-78,4 36,-76,4",
            "-30,-2,5 -30,-50,3.4 -30,-102,4.5",
        )
    )
    folds = line("M-34,-100Q-44,-70 -43,-48M-28,-100Q-28,-80 -31,-60", "#6c6490", 1.4)
    sheet = _piece(
        "M-30,-112Q-46,-108 -52,-42L-44,-48L-38,-38L-31,-54L-24,-50Q-22,-80 -6,-96Q-16,-110 -30,-112Z",
        "#a49cbc",
        3,
        folds,
    )
    return strings + frame + _piece(box(-42, -6, 40, 8, 3), OAK[1], 1) + sheet


def dead_tree(_):
    """Once an orange tree."""
    boughs = (
        "0,-70,4 -22,-94,3 -46,-98,2 -54,-114,1.4 -43,-119,0.7",
        "3,-90,4 26,-108,3 48,-106,2 58,-122,1.3 47,-128,0.7",
        "-2,-116,3 -20,-136,2 -16,-152,0.7",
        "0,-24,8 -5,-54,6 4,-88,5 -2,-122,3.4 12,-148,2 26,-152,1.4 25,-141,0.7",
    )
    drawing = "".join(_piece(limb(spine), "#80688c", 2) for spine in boughs)
    bat = fill("M0,0L-6,8Q-6,16 -4,18L-4,23L0,20L4,23L4,18Q6,16 6,8Z", "#584078", outline=EDGE, width=1) + line(
        "M-2,16h0.1M2,16h0.1", GHOST, 1.6
    )
    return drawing + place(bat, 36, -106) + _piece("M-12,2L-8,-5Q-22,-14 -19,-28H19Q22,-14 8,-5L12,2Z", "#588084", 4)


def wilted_roses(_):
    stems = ""
    for spine, x, y in (("0,-22 -4,-44 -13,-44 -16,-36", -16, -33), ("0,-22 4,-52 13,-54 16,-45", 16, -42)):
        stems += line(curve(spine), "#588868", 1.6) + _piece(ellipse(x, y, 4.5, 5.5), "#c04c78", 1)
    vase = _piece(
        "M-6,1Q-15,-12 -4,-22L-7,-27H7L4,-22Q15,-12 6,1Z", "#7c9cb8", 3, line("M-10,-11q5,4 10,0t10,0", BONE, 1.3)
    )
    return stems + leaf(2, -36, 10, 50, "#588868", 0) + vase + spot(16, -1, 3, 1.5, "#c04c78")


def books(rng):
    drawing = ""
    for index, colour in enumerate((VELVET, "#487878", "#6c5898")):
        left = rng.uniform(-19, -13) + index
        drawing += _piece(
            box(left, -8 - 8 * index, 32 - 2 * index, 8, 2),
            colour,
            1,
            fill(box(left + 5, -6 - 8 * index, 30, 4), "#c4bcac"),
        )
    return drawing + candle(2, -24, 8, 13)


def potions(_):
    flask = _piece("M-3,-26H3V-18A10,10 0 1 1 -3,-18Z", "#64749c", 2, fill(box(-12, -11, 24, 14), "#64d8a0"))
    bottle = _piece("M-2,-34H2V-25L6,-20V1H-6V-20L-2,-25Z", "#8458a0", 2, fill(box(-6, -15, 12, 8), "#c4bcac"))
    return glow(-7, -9, 18, GHOST, 0.35) + place(bottle, 11) + place(flask, -7) + fill(box(-10, -30, 6, 5, 1), TARNISH)


def chandelier(_):
    arm = line("M0,62Q22,80 26,58M0,66Q46,92 52,56", TARNISH, 2.6) + candle(26, 57, 10) + candle(52, 55, 10)
    arm += "".join(fill(f"M{x},{y}l3,6l-3,6l-3,-6Z", GHOST, 0.7) for x, y in ((16, 74), (36, 77)))
    return (
        line("M0,-2V50", TARNISH, 2.4, dashes="5 3") + mirrored(arm) + _piece(limb("0,44,2 0,62,6 0,82,1"), TARNISH, 2)
    )


def cobweb(_):
    angles = (8, 50, 90, 130, 172)
    threads = "".join(polyline([(0, 0), polar(25 + 12 * (angle == 90), angle)]) for angle in angles)
    threads += "".join(
        polyline([polar(radius * (1.25 if angle == 90 else 1), angle) for angle in angles]) for radius in (9, 16, 23)
    )
    return line(threads, "#d0d0e8", 1, 0.65) + line("M0,36V46", "#d0d0e8", 0.8, 0.5)


def portrait(_):
    """An ancestor, whose eyes follow the visitor."""
    sitter = fill("M-14,22Q-12,8 -4,7Q-12,0 -8,-7L-12,-18L-3,-11H3L12,-18L8,-7Q12,0 4,7Q12,8 14,22Z", "#201c34")
    canvas = solid(ellipse(0, 0, 15, 20), "#48706c", 0, sitter + line("M-5,-4l2,1M5,-4l-2,1", GHOST, 1.8), 0)
    return place(_piece(ellipse(0, 0, 19, 24), "#7c6c54", 2) + canvas, rotate=7)


def sconce(_):
    return _piece(limb("0,10,3 0,22,1"), "#7c6c54", 1) + candle(0, 8, 11, 20) + line("M-7,9h14", TARNISH, 2.4)


def torn_paper(_):
    laths = line("M-20,-8H20M-20,0H20M-20,8H20", OAK[0], 5)
    hole = solid(polygon("-17,-6 -6,-16 4,-11 16,-14 18,4 8,8 2,17 -14,11"), "#181428", 0, laths, 0)
    return hole + fill("M18,4L8,8L2,17Q16,18 18,4Z", "#4c6c70")


def _niche():
    return inset("M-19,20V-4Q-19,-21 0,-22Q19,-21 19,-4V20Z", "#241434", 4, OUTLINE, "#745484", 2.4)


def skull_niche(_):
    sockets = mirrored(spot(5, 5, 3.2, 3.6, OUTLINE)) + line("M-2.5,15v4M2.5,15v4", OUTLINE, 1)
    return _niche() + _piece("M-7,19V13Q-13,10 -12,2Q-10,-8 0,-8Q10,-8 12,2Q13,10 7,13V19Z", "#a498ac", 2, sockets)


def watchers(_):
    eyes = mirrored(fill("M2,1Q5,-5 10,-4Q10,3 2,1Z", GHOST, 0.85))
    hole = fill(blob("-23,2 -16,-14 4,-16 22,-9 22,10 2,16 -16,13"), "#1c0e2c", outline=MORTAR)
    return hole + place(eyes, -6, -2) + place(eyes, 11, 7, 0.6)


def grating(_):
    bars = line("M-10,-18V19M0,-21V19M10,-18V19M-18,2H18", "#645880", 2.8)
    return _niche() + glow(0, 6, 19, "#58e8a0", 0.55) + bars


def lost_key(_):
    key = ellipse(-12, 0, 6) + "M-6,0H18M11,0v6M17,0v7"
    return place(place(line(key, OUTLINE, 3.4, 0.6), 1, 2) + line(key, PEWTER, 2.8, 0.7), rotate=-24)
