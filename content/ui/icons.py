"""Icons in full colour. Each is drawn about (0, 0) within 100 pixels; shrink() keeps their outlines bold."""

from assetbuild.draw import Picture, box, brush, darken, ellipse, fill, glint, glow, inset, leaf, lighten, limb, line
from assetbuild.draw import (
    linear,
    mirrored,
    place,
    polar,
    polygon,
    radial,
    shrink,
    solid,
    spark,
    spot,
    star,
    star_points,
)
from content.hero.portraits import face
from content.ui.palette import BLUE, CREAM, GOLD, GOLD_OUTLINE, INK, LEAF, PARCHMENT, RED, WOOD

ICON_SIZE = 100


def coin():
    blade = "M-15,19C-26,-6 -4,-22 18,-21C22,2 10,22 -15,19Z"
    stamp = fill(blade, "#ffe98e", outline="#b8640c", width=2.4) + line(
        "M-19,24L9,-11M-8,10l11,1M-2,3l-2,-11", "#b8640c", 2.6
    )
    face_marks = inset(ellipse(0, 0, 33), "#f5a21e", 4, "#a04808", "#c87410") + stamp
    return solid(ellipse(0, 0, 44), GOLD, 6, face_marks, 3, GOLD_OUTLINE, 0.9, glint(-24, -27, 9, 4, -42))


def gem(colour="#e85aa8"):
    shape = polygon("-26,-34 26,-34 46,-9 0,43 -46,-9", 5)
    facets = (
        ("-26,-34 -18,-9 -46,-9", lighten(colour, 0.55)),
        ("-26,-34 0,-34 -18,-9", lighten(colour, 0.3)),
        ("0,-34 18,-9 -18,-9", lighten(colour, 0.7)),
        ("0,-34 26,-34 18,-9", lighten(colour, 0.2)),
        ("-18,-9 18,-9 0,43", lighten(colour, 0.2)),
        ("18,-9 46,-9 0,43", darken(colour, 0.3)),
    )
    marks = "".join(fill(polygon(corners), tone) for corners, tone in facets)
    return solid(shape, colour, 3, marks, 3) + spark(-22, -26, 13)


def gold_star():
    return star(0, 4, 51)


def empty_star():
    return inset(polygon(star_points(0, 4, 50, 27), 8), "#cba870", 5, outline="#94683a", width=3.4)


def clock():
    crown = solid(box(-6, -42, 12, 12), GOLD, 2, outline=GOLD_OUTLINE) + solid(
        box(-12, -47, 24, 10, 4), GOLD, 2, outline=GOLD_OUTLINE
    )
    dial = inset(ellipse(0, 7, 30), CREAM, 3, outline=GOLD_OUTLINE) + fill("M0,7V-19A26,26 0 0 1 22.5,20Z", "#a4dcf4")
    dial += "".join(spot(*polar(24, angle, 0, 7), 2, 2, INK) for angle in range(0, 360, 90))
    dial += line("M0,-10V7L12,14", INK, 5) + spot(0, 7, 4, 4, RED)
    return crown + solid(ellipse(0, 7, 39), GOLD, 5, width=3, outline=GOLD_OUTLINE, rim=0.9) + dial


def lock():
    shackle = "M-20,-4V-20a20,20 0 0 1 40,0V-4"
    keyhole = fill(ellipse(0, 12, 7.5), INK) + fill(polygon("-3,12 3,12 6,31 -6,31", 2), INK)
    drawing = (
        line(shackle, "#3c3c58", 17)
        + line(shackle, "#b4bcd0", 11)
        + line("M-22,-18a21,21 0 0 1 14,-22", "#fff", 3, 0.8)
    )
    return drawing + solid(box(-35, -9, 70, 53, 13), GOLD, 7, keyhole, 3, GOLD_OUTLINE, 0.9, glint(-22, 2, 6, 3))


def video():
    holes = "".join(fill(box(x, y, 9, 7, 2), CREAM) for x in range(-37, 36, 16) for y in (-30, 23))
    screen = inset(box(-37, -19, 74, 38, 6), linear("#8cdcfc", BLUE), 3, "#1c3c78")
    screen += fill(polygon("-9,-14 16,0 -9,14", 4), "#fff", outline="#1c4c88", width=2)
    return solid(box(-45, -35, 90, 70, 11), "#6a54a8", 5, holes + screen, 3)


def gift():
    bow = mirrored(
        solid(
            "M0,-20C-10,-52 -44,-44 -28,-24Q-18,-17 0,-20Z",
            GOLD,
            3,
            spot(-18, -29, 6, 3.5, "#c87410"),
            outline=GOLD_OUTLINE,
        )
    )
    band = fill(box(-8, -30, 16, 80), GOLD, outline="#c87410", width=1.5)
    drawing = solid(box(-34, -6, 68, 50, 7), RED, 7, band + fill(box(-40, -6, 80, 14), "#601020", 0.3), 3)
    return drawing + bow + solid(box(-41, -20, 82, 21, 6), lighten(RED, 0.1), 4, band, 3)


def scroll():
    rows = "".join(line(f"M-4,{y}H20", "#b8905c", 4) + line(f"M-21,{y}l4,4l7,-9", LEAF, 4) for y in (-15, 1, 17))
    rolls = "".join(solid(box(-40, y, 80, 14, 7), "#ecd29a", 4, outline=INK) for y in (-44, 30))
    return solid(box(-31, -36, 62, 72), PARCHMENT, 4, rows, outline=INK) + rolls


def satchel():
    strap = "M-28,-14C-30,-54 30,-54 28,-14"
    flap = "M-42,-14Q-42,-24 -30,-24H30Q42,-24 42,-14Q42,18 0,18Q-42,18 -42,-14Z"
    stitches = line("M-35,-16Q-34,11 0,11Q34,11 35,-16", "#ffe0a8", 2, dashes="4 5")
    drawing = line(strap, "#46200f", 12) + line(strap, "#9a5c30", 6.5)
    drawing += solid(
        "M-38,-16H38L43,26Q44,43 26,43H-26Q-44,43 -43,26Z", "#9a5c30", 7, place(fill(flap, "#46200f", 0.35), 0, 5), 3
    )
    drawing += solid(flap, "#cc8644", 5, stitches, 3) + leaf(-1, 2, 24, -125, LEAF) + leaf(1, 2, 20, -50, LEAF)
    return drawing + solid(ellipse(0, 14, 9), GOLD, 2, outline=GOLD_OUTLINE, over=glint(-3, 11, 3, 2))


def stall():
    awning = "M-34,-40H34L47,-12" + "a9.4,10 0 0 1 -18.8,0" * 5 + "Z"
    stripes = "".join(
        fill(
            polygon(
                [
                    (x - 6.8, -42),
                    (x + 6.8, -42),
                    (x * 1.38 + 9.4, -12),
                    (x * 1.38 + 9.4, 2),
                    (x * 1.38 - 9.4, 2),
                    (x * 1.38 - 9.4, -12),
                ]
            ),
            CREAM,
        )
        for x in (-13.6, 13.6)
    )
    drawing = solid(box(-35, -14, 70, 40), "#6a3c20", 0) + place(shrink(coin(), 0.34), 0, 14)
    drawing += mirrored(solid(box(-38, -14, 8, 40), WOOD, 2)) + solid(
        box(-43, 22, 86, 21, 5), WOOD, 4, line("M-43,32H43", INK, 1.4, 0.5)
    )
    return drawing + solid(awning, RED, 4, stripes, 3)


def chart():
    sheet = polygon("-44,-30 -15,-39 15,-30 44,-39 44,31 15,40 -15,31 -44,40", 4)
    marks = spot(-26, 18, 26, 17, "#9cd070") + spot(28, -22, 26, 15, "#9cd070") + spot(30, 32, 22, 13, "#84ccec")
    marks += fill(box(-15, -45, 30, 90), "#94683a", 0.2) + line("M-32,20C-26,-22 -2,26 16,-8", INK, 3.4, dashes="1 7")
    return solid(sheet, PARCHMENT, 3, marks + line("M19,-24l14,14m0,-14l-14,14", RED, 5.5), 3, INK)


def trophy():
    handle = "M-24,-30C-54,-36 -48,2 -18,4"
    drawing = mirrored(line(handle, GOLD_OUTLINE, 12) + line(handle, GOLD, 6)) + solid(
        box(-6, 8, 12, 24), GOLD, 3, outline=GOLD_OUTLINE
    )
    emblem = fill(polygon(star_points(0, -16, 15, 7.5), 2), "#fff3b8", outline="#c87410", width=1.6)
    drawing += solid("M-30,-42H30C32,-4 18,14 0,15C-18,14 -32,-4 -30,-42Z", GOLD, 7, emblem, 3, GOLD_OUTLINE, 0.9)
    return drawing + solid(box(-25, 29, 50, 15, 5), WOOD, 3, width=3)


def heart():
    return solid(
        "M0,42C-76,-8 -32,-62 0,-23C32,-62 76,-8 0,42Z", "#f0506c", 8, width=3, over=glint(-22, -20, 9, 5, -40)
    )


def chanterelle():
    """The mushroom that makes Fendrel grow."""
    gills = "".join(
        brush([(x, -18, 1.6), (x * 0.4, 4, 1.3), (x * 0.2, 26, 0.3)], "#dc8420", 0.8) for x in (-32, -16, 0, 16, 32)
    )
    stem = solid("M-42,-20Q-14,0 -14,34Q-14,45 0,45Q15,45 15,34Q14,0 42,-20Z", "#ffcc68", 5, gills, 3, "#8a3c08")
    cap = "M-46,-24C-48,-40 -28,-44 -16,-42Q0,-47 16,-42C30,-45 49,-38 46,-23Q42,-11 27,-14Q16,-5 2,-11Q-12,-5 -24,-13Q-42,-10 -46,-24Z"
    return stem + solid(
        cap, "#fa9020", 5, spot(2, -30, 21, 5.5, "#c8580c", 0.6), 3, "#8a3c08", over=glint(-29, -33, 8, 3.4, -18)
    )


def glowcap():
    """The mushroom that gives a life."""
    lights = "".join(
        spot(x, y, r, r * 1.15, "#dcfcff", 0.9) for x, y, r in ((-17, -4, 4), (2, -20, 3.4), (17, -2, 5), (-1, 1, 2.6))
    )
    stem = solid(limb("0,4,8 3,24,8 0,37,10"), "#e4f4fa", 4, width=3, outline="#24488c")
    cap = "M0,-46C22,-44 26,-12 40,6Q42,16 28,14Q16,21 0,16Q-16,21 -28,14Q-42,16 -40,6C-26,-12 -22,-44 0,-46Z"
    return (
        glow(0, 0, 50, "#8cecff")
        + stem
        + solid(cap, "#40a8f4", 7, lights, 3, "#1c3c8c", over=glint(-11, -30, 8, 3.4, -58))
    )


def firefly_wing():
    """The left one; its root is at (-8, -8)."""
    wing = "M-8,-8C-24,-52 -56,-44 -46,-22Q-36,-6 -8,-8Z"
    return solid(wing, "#d8f6ff", 3, line("M-10,-9L-40,-31", "#84bcdc", 2), 2.2, "#3c78a8")


def firefly_body():
    feelers = mirrored(
        line("M-2,-26Q-4,-40 -12,-43", GOLD_OUTLINE, 2.6)
        + fill(ellipse(-13, -43, 4), "#fff6a0", outline=GOLD_OUTLINE, width=1.6)
    )
    light = spot(0, 9, 19, 19, radial("#fff", ("#fffcc0", 0.9), ("#fff6a0", 0)))
    return feelers + star(0, 9, 43, "#ffdc38") + light + spark(0, 9, 15)


def firefly_star():
    """The star that makes Fendrel invincible."""
    return glow(0, 4, 50, "#fff2a0") + mirrored(firefly_wing()) + firefly_body()


def lantern_case(pane, inside):
    """A lantern with glass of the colour `pane`. It hangs from (0, -46)."""
    teal = "#2c9a94"
    glass = "M-20,-18H20Q34,8 19,33H-19Q-34,8 -20,-18Z"
    bars = mirrored(line("M-12,-18Q-21,8 -12,33", darken(pane, 0.5), 2.4))
    drawing = line(ellipse(0, -40, 6.5), darken(teal, 0.7), 4.5) + solid(glass, pane, 4, inside + bars, 3)
    drawing += solid(box(-24, 32, 48, 12, 5), teal, 3, width=3)
    return drawing + solid("M0,-38Q14,-24 32,-19Q33,-13 26,-13H-26Q-33,-13 -32,-19Q-14,-24 0,-38Z", teal, 4, width=3)


def lit_lantern():
    flame = fill("M0,-8C12,6 13,22 0,23C-13,22 -12,6 0,-8Z", "#ff9a28") + spot(0, 15, 4, 6, "#fff6c0")
    return lantern_case("#ffd858", glow(0, 10, 26, "#fff", 1) + flame)


def lantern():
    """The checkpoint."""
    return glow(0, 6, 50, "#ffe890") + lit_lantern()


def hero_face():
    return place(shrink(face(), 0.52), 3, 23)


def boss_face():
    """Grokkar's scowl."""
    grey, dark = "#8c92ac", "#2c2c48"
    eye = fill("M-27,-9L-7,-2Q-10,8 -19,6Q-28,3 -27,-9Z", "#ffd84a", outline=dark, width=2) + spot(-15, 1, 3, 3.4, dark)
    moss = (
        "M-38,-20a13,13 0 0 1 12,-17a15,15 0 0 1 26,-3a15,15 0 0 1 26,3a13,13 0 0 1 12,17Q20,-28 0,-23Q-20,-28 -38,-20Z"
    )
    drawing = mirrored(solid(polygon("-32,-8 -50,-20 -44,8 -32,12", 4), grey, 3, outline=dark))
    drawing += solid(box(-36, -34, 72, 66, 18), grey, 6, mirrored(eye + brush("-30,-14,3.4 -5,-5,4", dark)), 3, dark)
    drawing += solid(box(-40, 16, 80, 28, 12), grey, 5, line("M-20,27Q0,21 20,27", dark, 4), 3, dark)
    drawing += mirrored(solid("M-32,27Q-37,14 -31,5Q-27,16 -21,26Z", CREAM, 2, width=2, outline=dark))
    return drawing + solid(ellipse(0, 9, 10, 8), "#a498bc", 3, outline=dark) + solid(moss, LEAF, 4)


def pennant():
    """The goal."""
    cloth = solid("M-20,-38Q4,-44 42,-22Q10,-16 -20,2Z", RED, 5, fill(box(-20, -50, 9, 60), GOLD), 3)
    pole = solid(box(-28, -38, 9, 82, 4), WOOD, 2, width=3)
    return cloth + pole + solid(ellipse(-23.5, -40, 7), GOLD, 2, outline=GOLD_OUTLINE)


ICONS = {
    "coin": coin,
    "gem": gem,
    "star": gold_star,
    "star_empty": empty_star,
    "clock": clock,
    "lock": lock,
    "video": video,
    "gift": gift,
    "tasks": scroll,
    "bag": satchel,
    "shop": stall,
    "map": chart,
    "trophy": trophy,
    "heart": heart,
    "mushroom": chanterelle,
    "life": glowcap,
    "firefly": firefly_star,
    "checkpoint": lantern,
    "hero": hero_face,
    "boss": boss_face,
    "goal": pennant,
}


def icon(name, size=ICON_SIZE):
    """An icon `size` pixels across, about (0, 0)."""
    return shrink(ICONS[name](), size / ICON_SIZE)


def icon_picture(name, size):
    """An icon as a square frame, with room for its outline."""
    return Picture.centred(icon(name, size - 4), size, size)
