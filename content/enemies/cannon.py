"""The cannon, a bamboo totem with a mouth at either end, and Rocketor, the paper firework that it fires."""

from assetbuild.draw import Picture, box, brush, closed_eye, crossed_eye, darken, ellipse, eye, fill, glow, leaf
from assetbuild.draw import lighten, line, linear, mirrored, polygon, solid, spark, spot, star_points
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.enemies.creature import CREAM, SCALE, creature, dust, knock_away, pieces, scatter

SHEET = "ingame"

BAMBOO = "#a9bf4a"
CUT = "#f0dc9a"
ROPE = "#d9a560"
MASK = "#3fb0a0"
INK = "#3f4a1a"
MASK_INK = "#16404a"
PAPER = "#ea4a3c"
GOLD = "#ffcf40"
PAPER_INK = "#641626"
MUZZLE_Y = -88


def stalk(top, bottom):
    """A length of the pillar in game pixels. It is the same all the way down, so that it can be stretched."""
    tones = linear(lighten(BAMBOO, 0.1), lighten(BAMBOO, 0.45), BAMBOO, BAMBOO, darken(BAMBOO, 0.4), towards=(1, 0))
    height = bottom - top
    grain = "".join(fill(box(x, top, 1, height), INK, 0.22) for x in (10, 30, 37, 44))
    return fill(box(2, top, 50, height), INK) + fill(box(4.5, top, 45, height), tones) + grain


def frames():
    foot = solid(box(1.5, 15, 51, 7.5, 3.5), darken(BAMBOO, 0.12), 2, width=1.6, outline=INK)
    return {"cannon_wall": Picture.sized(stalk(-2, 20) + foot, 56, 24)}


def barrel():
    """The right-hand one."""
    grain = line("M30,-112H84M40,-70H84M30,-58H70", INK, 1.2, 0.25) + brush(
        "30,-122,1 56,-122,3 82,-122,1", "#fff", 0.5
    )
    tube = solid(box(0, -132, 94, 90, 8), BAMBOO, 12, grain, outline=INK)
    lashing = solid(box(62, -134, 8, 94, 4), darken(BAMBOO, 0.15), 2, width=1.3, outline=INK)
    mouth = solid(ellipse(90, -87, 13, 47), CUT, 3, spot(92, -87, 7.5, 37, "#33200f"), 2.2, INK)
    return tube + lashing + mouth


def neck():
    collar = solid(box(-54, -14, 108, 16, 8), darken(BAMBOO, 0.1), 4, outline=INK)
    shoots = leaf(-48, -10, 34, -165, "#5fae38", 1.8) + leaf(48, -10, 30, -12, "#5fae38", 1.8)
    return shoots + solid(box(-48, -50, 96, 44, 2), darken(BAMBOO, 0.15), 10, outline=INK) + collar


def mask():
    """A painted toad, carved where the barrels meet."""
    paint = (
        fill("M-50,-62Q0,-72 50,-62V-20H-50Z", CUT) + spot(-6, -71, 2.4, 3, MASK_INK) + spot(6, -71, 2.4, 3, MASK_INK)
    )
    paint += "".join(spot(x, y, 5, 3.5, GOLD) for x, y in ((-26, -126), (0, -122), (26, -126)))
    shape = "M-44,-122Q-44,-136 -28,-136H28Q44,-136 44,-122L48,-62Q46,-28 0,-26Q-46,-28 -48,-62Z"
    return solid(shape, MASK, 9, paint, outline=MASK_INK)


def mask_faces():
    sides = ((-22, (-0.7, -0.15)), (22, (-0.15, -0.7)))
    brows = brush("-40,-110,2 -22,-107,4 -5,-99,2", MASK_INK)
    brows += mirrored(brows)
    stare = "".join(eye(x, -91, 14, 13, "#f09a20", MASK_INK, MASK, slant, 0.6, (0, 0)) for x, slant in sides)
    teeth = fill("M-29,-58l5,-14l7,11ZM29,-58l-5,-14l-7,11Z", "#fff", outline=MASK_INK, width=1.3)
    teeth += brush("-40,-51,1.5 -22,-59,3 0,-61,3 22,-59,3 40,-51,1.5", MASK_INK)
    cheeks = "".join(solid(ellipse(x, -60, 17, 15), "#f2683c", 4, width=1.6) for x in (-29, 29))
    squint = "".join(closed_eye(x, -90, 12, MASK_INK) for x, _ in sides)
    return {
        "open": stare + brows + teeth,
        "shut": squint + brows + teeth,
        "puffed": squint + brows + cheeks + spot(0, -48, 6, 6, MASK_INK),
    }


def cannon():
    rig = Rig("cannon", "enemies", scale=SCALE)
    rig.slot("neck", neck())
    rig.bone("head", (0, -44))
    rig.part("left", mirrored(barrel()), (0, MUZZLE_Y), "head")
    rig.part("right", barrel(), (0, MUZZLE_Y), "head")
    rig.part("mask", mask(), (0, MUZZLE_Y), "head")
    rig.slot("face", mask_faces(), "mask")
    rig.bone("muzzle", (0, MUZZLE_Y))
    smoke = pieces(rig, "smoke", 5, dust("#f4f0ea", "#8a8496", 19), (0, MUZZLE_Y), parent="muzzle")

    rig.animation("idle", 3, m.blink("face", length=0.04))
    rig.animation(
        "active",
        0.6,
        m.show("face", "puffed") + m.scale("mask", [1, (1.14, 1.04)]),
        m.scale(["left", "right"], [1, (0.9, 1.12)]) + m.sway("head", 2.5, cycles=6),
        m.colour(["left", "right"], ["#ffffff", "#ffb488"]),
    )
    for side, sign in (("left", -1), ("right", 1)):
        rig.animation(
            f"{side}_attack",
            0.55,
            m.scale(side, {0: (0.9, 1.12), 0.12: (1.2, 0.9), 0.4: (0.95, 1.03), 0.7: 1}),
            m.move_x("head", {0: 0, 0.12: -12 * sign, 0.5: 3 * sign, 0.8: 0}),
            m.move_x("muzzle", [105 * sign, 150 * sign], m.EASE_OUT),
            scatter(smoke, 44, fall=-24, turn=70),
        )
    return rig


def firework():
    stripes = "".join(fill(f"M{x},-36h13l-20,72h-13Z", CREAM) for x in (-34, -8))
    tube = solid(box(-56, -31, 92, 62, 9), PAPER, 9, stripes, outline=PAPER_INK)
    band = solid(box(-60, -33, 13, 66, 5), GOLD, 3, width=1.8, outline=PAPER_INK)
    folds = line("M36,-16L74,0L36,16", darken(GOLD, 0.4), 1.2, 0.6)
    cone = solid("M30,-37Q58,-26 76,-4Q78,0 76,4Q58,26 30,37Q38,0 30,-37Z", GOLD, 6, folds, outline=PAPER_INK)
    return solid(box(-112, 24, 110, 7, 3), ROPE, 2, width=1.4) + tube + band + cone


def rocket():
    rig = creature("rocket", 0)
    jet = solid("M-56,-18Q-84,-26 -128,-8L-108,-2L-136,6Q-88,26 -56,18Z", "#ff9a2a", 2, width=1.4, outline="#d8401e")
    rig.part("jet", jet + fill("M-56,-10Q-80,-12 -104,1Q-80,12 -56,10Z", "#fff6c0"), (-56, 0), "body")
    rig.part("body", firework(), (0, 0), "figure")
    glare = eye(13, -5, 14, 15, "#2a7fd0", PAPER_INK, PAPER, (-0.9, -0.3), 0.62)
    glare += brush("-4,-23,1.2 13,-19,3.6 29,-10,1.4", PAPER_INK) + brush("4,19,.8 16,16,2 28,19,.8", PAPER_INK)
    rig.slot("eye", {"open": glare, "out": spot(13, -5, 14, 15, CREAM) + crossed_eye(13, -5, 8, PAPER_INK)}, "body")
    sparks = pieces(rig, "spark", 8, glow(0, 0, 20, GOLD, 0.7) + spark(0, 0, 16), (0, 0))
    bang = fill(polygon(star_points(0, 0, 70, 38, 10)), "#ff9a2a", outline="#d8401e")
    rig.part("bang", Placed(bang + fill(polygon(star_points(0, 0, 44, 24, 10)), "#fff6c0"), (0, 0)), (0, 0), shown=None)

    trail = m.show(sparks[:3], True)
    for index, name in enumerate(sparks[:3]):
        flight = m.translate(name, [(-90, 0), (-200, (index - 1) * 26)], m.LINEAR) + m.scale(name, [0.4, 1, 0.6, 0])
        trail += flight.lagged(index / 3)
    spent = m.show("eye", "out") + m.show("jet", None)
    # Its speed plays this about two and a half times as fast.
    rig.animation("move", 1.2, trail, m.swing("body", 2.5), m.squash("jet", 0.2, cycles=4))
    rig.animation(
        "explode",
        0.5,
        m.show(["body", "eye", "jet"], None) + m.show("bang", True),
        m.scale("bang", {0: 0.4, 0.2: 1.2, 0.6: 0}),
        scatter(sparks, 120, fall=30, turn=180),
        m.colour(sparks[::2], "#ff8ac0"),
    )
    rig.animation(
        "die1",
        0.8,
        spent + m.scale("body", {0: 1, 0.1: (1.15, 0.55), 0.35: (0.9, 0.9)}),
        m.translate("figure", [(0, 0), (70, 460)], m.EASE_IN) + m.rotate("figure", [0, 80]),
        m.fade_out().during(0.75, 1),
    )
    knock_away(rig, spent)
    return rig


def rigs():
    return [cannon(), rocket()]
