"""What is left standing in the ruins, and what has grown over it."""

from assetbuild.draw import blob, box, brush, darken, ellipse, fill, flower, foliage, glow, inset, leaf, limb, line
from assetbuild.draw import linear, mirrored, mix, place, polar, polygon, polyline, solid, spot, star_points, stone
from content.zones.ruins.ground import sprig
from content.zones.ruins.palette import BRONZE, LAUREL, MARBLE, MORTAR, SANDSTONE, VERDIGRIS, WISTERIA

EDGE = "#7c6858"
WEATHERED = "#d0c09c"
PATINA = "#68ac9c"


def _stone(path, marks="", depth=4):
    return solid(path, WEATHERED, depth, marks, 1.1, EDGE)


def _bronze(path, marks="", depth=3):
    return solid(path, PATINA, depth, marks, 1.1, darken(PATINA, 0.5))


def _ivy(rng, x, bottom, top):
    heights = range(bottom, top, -9)
    return "".join(
        leaf(x + rng.uniform(-7, 7), y, 11, rng.uniform(0, 180), rng.choice(LAUREL[1:]), 0.8) for y in heights
    )


def broken_column(rng, height=130):
    shaft = polygon([(-15, 0), (-13, -height), (-4, 9 - height), (2, 4 - height), (13, 24 - height), (15, 0)], 2)
    flutes = line("".join(f"M{x},-12V{-height}" for x in (-8, 0, 8)), EDGE, 2.4, 0.35)
    flutes += line("".join(f"M-15,{-y}q15,4 30,0" for y in range(52, height - 24, 44)), EDGE, 1.2)
    base = _stone(box(-19, -15, 38, 8, 4), depth=2) + _stone(box(-22, -8, 44, 12, 1), depth=2)
    return _stone(shaft, flutes) + base + _ivy(rng, 6, -10, -height // 2)


def archway(rng):
    """One pier still carries most of the arch."""
    drawing = ""
    for x, count in ((-56, 5), (56, 3)):
        drawing += "".join(
            _stone(box(x - 14 + rng.uniform(-1, 1), -26 * (n + 1), 28, 26, 3), depth=3) for n in range(count)
        )
    for angle in range(180, 300, 20):
        corners = [
            polar(reach, turn, 0, -134)
            for reach, turn in ((42, angle), (71, angle), (71, angle + 20), (42, angle + 20))
        ]
        drawing += _stone(polygon(corners, 3), depth=3)
    drawing += _stone(box(-74, -138, 36, 9, 2), depth=2) + _stone(polygon("42,-78 46,-98 60,-90 70,-78", 3), depth=2)
    blossom = _raceme(-22, -174, 6) + _raceme(-4, -180, 8) + _raceme(-38, -160, 4)
    return drawing + blossom + foliage(rng, -30, -190, 30, 13, LAUREL) + _ivy(rng, -60, -10, -180)


def cypress(rng):
    shape = "M0,-196C14,-160 26,-90 21,-44Q18,-14 0,-14Q-18,-14 -21,-44C-26,-90 -10,-150 0,-196Z"
    sprays = "".join(
        leaf(rng.uniform(-16, 12) * (1 + y / 260), y, 17, rng.uniform(250, 285), rng.choice(LAUREL[:2]), 0, 0.22)
        for y in range(-24, -170, -4)
    )
    return brush("0,4,5 0,-24,4", MORTAR) + solid(shape, darken(LAUREL[0], 0.05), 7, sprays, 0, rim=0.2)


def heron_statue(_):
    legs = line("M-2,-34V-66M4,-66l9,12l-13,3", darken(PATINA, 0.3), 2.4)
    body = _bronze(
        "M-22,-60Q-16,-90 6,-90Q18,-84 10,-72Q0,-62 -22,-60Z", line("M-14,-66Q0,-68 4,-82", VERDIGRIS[0], 1.2)
    )
    neck = _bronze(limb("7,-84,5 10,-98,3.4 1,-110,3 4,-120,4.4"), depth=2) + _bronze(
        "M6,-124L24,-118L6,-116Z", depth=0
    )
    plinth = _stone(box(-15, -30, 30, 34), line(box(-8, -22, 16, 14, 2), EDGE, 1)) + _stone(
        polygon("-20,-28 -12,-38 12,-38 20,-28", 2), depth=2
    )
    return legs + body + neck + plinth


def fallen_head(rng):
    """Of a stone fox king, asleep where it fell."""
    ears = mirrored(
        _stone("M-8,-26Q-20,-62 -44,-72Q-50,-40 -30,-14Z", fill("M-18,-26Q-24,-50 -39,-60Q-40,-38 -28,-22Z", EDGE, 0.4))
    )
    face = (
        mirrored(line("M-25,-6q8,7 15,1", EDGE, 2))
        + fill(polygon("-6,10 6,10 0,17", 2), EDGE)
        + line("M14,-32l-5,12l6,6", EDGE, 1.2)
    )
    head = _stone(
        blob("0,-34 28,-24 42,4 22,18 0,27 -22,18 -42,4 -28,-24"), face + line("M-32,-17Q0,-30 32,-17", PATINA, 6), 7
    )
    return place(ears + head, -4, -20, rotate=17) + foliage(rng, 40, -3, 22, 13, LAUREL) + sprig(-40, 0)


def armillary(_):
    hoops = "".join(
        place(line(ellipse(0, 0, 19, across), VERDIGRIS[0], 2.4), rotate=turn)
        for across, turn in ((19, 0), (7, -25), (8, 65))
    )
    globe = hoops + line("M-12,22L13,-25", BRONZE, 2) + spot(0, 0, 4, 4, BRONZE)
    return place(globe, 0, -58) + _stone("M-15,4V-5Q-4,-10 -5,-24L-11,-38H11L5,-24Q4,-10 15,-5V4Z")


def amphorae(_):
    handles = mirrored(line("M-5,-39Q-16,-40 -11,-27", darken(PATINA, 0.35), 2.2))
    jar = handles + _bronze(
        "M-5,2Q-17,-20 -11,-28Q-4,-32 -4,-38L-7,-43H7L4,-38Q4,-32 11,-28Q17,-20 5,2Z",
        line("M-14,-21H14", MARBLE[1], 3, 0.8, "2 5"),
    )
    return place(jar, -6) + place(jar, 10, 0, 0.6, 14)


def cog(_, radius=22):
    teeth = [
        polar(radius * reach, angle + lead)
        for angle in range(0, 360, 36)
        for reach, lead in ((0.78, 0), (1, 5), (1, 17), (0.78, 22))
    ]
    holes = "".join(
        spot(*polar(radius * 0.46, angle), radius * 0.15, radius * 0.15, VERDIGRIS[0]) for angle in range(0, 360, 72)
    )
    return _bronze(polygon(teeth, 1), holes + spot(0, 0, 3, 3, BRONZE))


def laurel_bush(rng):
    drawing = foliage(rng, -20, -8, 30, 21, LAUREL) + foliage(rng, 18, -13, 34, 26, LAUREL)
    return drawing + "".join(
        flower(x, y, 5, WISTERIA[1], width=0) for x, y in ((-30, -14), (-4, -14), (14, -30), (34, -14))
    )


def lavender(rng):
    drawing = ""
    for x in range(-15, 16, 6):
        top = rng.uniform(-38, -26)
        drawing += line(f"M{x * 0.3},2L{x},{top}", LAUREL[1], 1.4)
        drawing += "".join(spot(x, top + step * 3.4, 2.4, 2, WISTERIA[step % 2]) for step in range(4))
    return drawing


def poppies(_):
    stalks = "".join(
        line(f"M0,2Q{x},-8 {x},{y}", LAUREL[0], 1.5) + flower(x, y, 6.5, "#e05060", MORTAR, 4, 0.8)
        for x, y in ((-9, -22), (8, -31))
    )
    return stalks + sprig(0, 1, 14)


def rubble(rng):
    drum = _stone(
        ellipse(-6, -12, 14),
        line(polygon(star_points(-6, -12, 12, 9.5, 12)), EDGE, 1) + fill(box(-9, -15, 6, 6), EDGE),
        3,
    )
    return drum + stone(rng, 14, -4, 9, 7, WEATHERED, outline=EDGE)


def _raceme(x, top, count):
    return "".join(
        spot(x + side * (count - step) * 0.5, top + step * 7 + side, 4.4 - step * 0.25, 4.6, WISTERIA[side < 0])
        for step in range(count)
        for side in (1, -1)
    )


def wisteria(_):
    leaves = "".join(leaf(x, 4, 16, angle, LAUREL[1], 0.8) for x, angle in ((-8, 140), (0, 80), (8, 40)))
    return _raceme(-9, 16, 10) + _raceme(11, 14, 6) + leaves


def banner(_):
    sun = line(ellipse(0, 36, 6), MARBLE[0], 2) + line(
        "".join(polyline([polar(n, turn, 0, 36) for n in (9, 12)]) for turn in range(0, 360, 45)), MARBLE[0], 1.6
    )
    return solid("M-16,0H16V74L9,66L4,88L-3,70L-9,80L-16,68Z", "#6c6098", 3, sun + line("M-16,16H16", MARBLE[0], 2), 1)


def oil_lamp(_):
    flame = glow(0, -6, 25, "#ffd890", 0.45) + fill("M0,-16Q8,-3 0,0Q-7,-3 0,-16Z", "#ffe4a0")
    return flame + fill("M-12,0H12Q10,9 2,10V20H-2V10Q-10,9 -12,0Z", linear(PATINA, VERDIGRIS[0]))


def wall_gears(rng):
    return place(place(cog(rng, 34), -10, -6) + place(cog(rng), 36, 22, rotate=10), opacity=0.4)


def _tablet(carving):
    colour = mix(SANDSTONE[1], MORTAR, 0.15)
    return solid(box(-22, -20, 44, 40, 4), colour, 3, carving, 1.4, MORTAR, 0.3)


def sun_relief(_):
    return _tablet(
        fill(polygon(star_points(0, 0, 16, 9, 10)), MORTAR, 0.6) + solid(ellipse(0, 0, 7), SANDSTONE[2], 2, width=0)
    )


def inscription(rng):
    signs = ("M-3,3L0,-3L3,3", "M-3,-3H3V3", ellipse(0, 0, 2.6), "M0,-3V3M-3,0H3", "M-3,-2q3,8 6,0")
    return _tablet(
        "".join(place(line(rng.choice(signs), MORTAR, 1.5), x, y) for x in (-12, 0, 12) for y in (-11, 0, 11))
    )


def drain(_):
    bars = line("M-7,-10V12M0,-13V12M7,-10V12", VERDIGRIS[0], 2.4)
    return inset("M-14,12V0A14,14 0 0 1 14,0V12Z", "#3c3438", 3, outline=SANDSTONE[1], width=5) + bars + sprig(9, 14, 9)


def weeds(rng):
    return foliage(rng, 0, 4, 15, 6, LAUREL, 7) + sprig(-3, 2, 13)
