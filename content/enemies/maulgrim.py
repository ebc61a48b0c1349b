"""Maulgrim, a badger smith in an apron, and the mallet he throws."""

from assetbuild.draw import box, brush, closed_eye, crossed_eye, darken, ellipse, eye, fill, glint, limb, line, place
from assetbuild.draw import polygon, solid, spark, spot
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.enemies.creature import CREAM, creature, dust, knock_away, pieces, scatter

SCALE = 0.41
FUR = "#8589a0"
DARK_FUR = "#45445f"
WHITE_FUR = "#f6f2ea"
LEATHER = "#c47a3c"
BRASS = "#ffd24a"
INK = "#25243a"
FEET = ["foot_near", "foot_far"]
FIST = (-72, -156)
STATES = ("idle", "move", "back", "jump", "fall")


def foot(x, colour):
    claws = "".join(fill(f"M{toe},-8q8,1 8,8h-8Z", CREAM, outline=INK, width=0.9) for toe in (6, 13, 20))
    leg = solid(limb("-2,-46,17 0,-16,13"), colour, 4, outline=INK)
    return place(leg + solid("M-15,0C-18,-20 12,-22 24,-10Q28,0 20,0Z", colour, 3, outline=INK) + claws, x, -1)


def body():
    trunk = "M-30,-146C-54,-124 -56,-70 -42,-42C-24,-24 30,-26 46,-46C60,-76 50,-126 28,-146Z"
    drawing = solid(trunk, FUR, 11, line("M-42,-100l5,7M-44,-62l6,5", INK, 1.3, 0.5), outline=INK)
    apron = (
        "M-16,-118Q10,-112 36,-118C38,-104 44,-94 52,-88C54,-68 52,-48 48,-30"
        "Q10,-18 -32,-30C-36,-48 -36,-70 -34,-86C-22,-92 -18,-104 -16,-118Z"
    )
    wear = line("M-27,-35Q10,-24 44,-35", CREAM, 1.2, 0.8, "4 5") + spot(34, -46, 10, 6, "#3a2018", 0.2)
    drawing += line("M-12,-114L-18,-140M32,-114L30,-140", "#5a3018", 4) + solid(apron, LEATHER, 7, wear)
    drawing += solid("M-50,-91Q4,-79 53,-92V-80Q4,-67 -51,-79Z", "#6a3c20", 2, width=1.4)
    drawing += line(box(4, -87, 17, 16, 3), BRASS, 2.6) + line("M-6,-58L-8,-67M3,-58L4,-67", "#d8dce6", 2.4)
    drawing += solid("M-14,-62H22V-48Q4,-34 -14,-48Z", darken(LEATHER, 0.18), 2, width=1.3)
    return drawing + spot(-9, -107, 3.2, 3.2, BRASS) + spot(30, -107, 3.2, 3.2, BRASS)


def far_arm():
    fist = solid(polygon("50,-96 74,-100 80,-76 56,-70", 10), DARK_FUR, 4, outline=INK)
    return solid(limb("28,-124,15 50,-104,13 62,-86,12"), darken(FUR, 0.15), 5, outline=INK) + fist


def near_arm():
    glove = fill("M-95,-134L-76,-128L-72,-136L-64,-130L-50,-140V-170H-95Z", DARK_FUR)
    fingers = line("M-72,-161l12,-3M-71,-153l12,-3", INK, 1.4)
    fist = solid(polygon("-88,-166 -62,-172 -57,-146 -82,-140", 11), DARK_FUR, 4, fingers, outline=INK)
    return solid(limb("-32,-118,16 -62,-120,14 -72,-148,11"), FUR, 6, glove, outline=INK) + fist


def mallet():
    """Round the middle of its head, with the handle down."""
    marks = line("M-16,-10q16,-3 32,1M-16,2q12,3 30,-1M-14,12h22", "#8a5228", 1.2)
    marks += fill("M-29,-30h10v60h-10ZM19,-30h10v60h-10Z", "#b9c2d4", outline=INK, width=1.2)
    marks += "".join(spot(x, y, 2, 2, INK) for x in (-24, 24) for y in (-12, 0, 12))
    head = solid("M-34,-20Q0,-27 34,-20Q38,0 34,20Q0,27 -34,20Q-38,0 -34,-20Z", "#d49850", 8, marks)
    return solid(box(-5.5, 4, 11, 68, 5), "#e3b26c", 3, width=2) + head


def on_head(drawing):
    return place(drawing, 6, -152, scale=1.12, rotate=4)


def head():
    shape = (
        "M-40,-4C-40,-30 -14,-42 10,-37C30,-33 40,-14 62,-2C68,8 60,20 44,24"
        "C28,36 -6,38 -24,28L-40,29L-36,21L-50,16L-42,10L-50,2Z"
    )
    stripes = fill("M-34,-34C-8,-36 24,-20 50,6C30,12 -4,10 -22,-2Q-36,-8 -46,-8Z", DARK_FUR)
    stripes += fill("M14,-42C28,-26 42,-12 60,-4L60,-30Z", DARK_FUR)
    drawing = solid(ellipse(22, -33, 10, 11), DARK_FUR, 2, outline=INK) + solid(shape, WHITE_FUR, 6, stripes, 2.3, INK)
    drawing += solid(ellipse(-28, -28, 12), WHITE_FUR, 2, spot(-27, -26, 7, 7.5, DARK_FUR), 2, INK)
    nose = solid("M51,-4C56,-10 70,-7 71,1C70,9 62,12 58,10Q51,4 51,-4Z", "#35304a", 2, width=1.2, outline=INK)
    return on_head(drawing + nose + glint(59, -3, 4, 2))


def faces():
    brow = brush("-8,-24,1.2 8,-20,3.6 23,-10,1.4", "#e4e4ee")
    glare = eye(8, -8, 12, 12, "#f09a20", INK, DARK_FUR, (-0.85, -0.2), 0.62) + brow
    grin = fill("M6,15Q28,22 48,17Q30,32 10,25Z", "#fff", outline=INK, width=1.5) + line("M19,19v8M32,20v6", INK, 1)
    roar = fill("M8,17Q28,18 46,17Q34,38 12,29Z", "#6a1834", outline=INK, width=1.5) + spot(22, 27, 7, 3, "#ff8aa0")
    looks = {
        "open": glare + grin,
        "shut": closed_eye(8, -6, 10, WHITE_FUR) + brow + grin,
        "roar": glare + roar,
        "out": crossed_eye(8, -8, 8, WHITE_FUR) + roar,
    }
    return {name: on_head(look) for name, look in looks.items()}


def figure():
    rig = creature("maulgrim", 190, SCALE)
    rig.part("tail", solid(limb("-36,-46,11 -56,-42,10 -70,-52,2"), FUR, 4, outline=INK), (-36, -46), "body")
    rig.part("foot_far", foot(20, darken(DARK_FUR, 0.15)), (20, -14), "figure")
    rig.part("foot_near", foot(-20, DARK_FUR), (-20, -14), "figure")
    rig.part("arm_far", far_arm(), (28, -124), "body")
    rig.part("body", body(), (0, -36), "figure")
    rig.bone("neck", (4, -128), "body")
    rig.part("head", head(), (4, -128), "neck")
    rig.slot("face", faces(), "head")
    rig.part("mallet", Placed(mallet(), (-85, -206), -14), FIST, "arm")
    rig.part("arm", near_arm(), (-32, -118), "body")
    rig.part("gleam", Placed(spark(0, 0, 34), (-108, -226)), (-108, -226), "mallet", shown=None)
    return rig


def add_hands(rig):
    """He carries the mallet low, so that raising it is the warning."""
    carried = -72
    carry = m.rotate("arm", carried) + m.rotate("mallet", 16) + m.swing("arm", 5) + m.swing("mallet", 7, lag=0.15)
    throw = m.rotate("arm", {0: carried, 0.25: 22, 0.5: 12, 0.6: -12, 0.7: 185, 0.8: 200, 1: carried})
    throw += m.rotate("mallet", {0: 16, 0.25: 0, 0.6: -30, 0.7: 10, 1: 16})
    throw += m.show("mallet", {0: True, 0.68: None, 0.9: True}) + m.scale("mallet", {0.88: 1, 0.9: 0.3, 1: 1})
    throw += m.show("gleam", {0.22: True, 0.56: None}) + m.scale("gleam", {0.22: 0, 0.36: 1.2, 0.56: 0})
    throw += m.rotate("neck", {0: 0, 0.55: -12, 0.72: 10, 1: 0}) + m.show("face", {0.2: "roar", 0.85: "open"})
    for state in STATES:
        rig.overlay(f"{state}_hand_normal", 0.7, carry)
        rig.overlay(f"{state}_hand_attack", 0.95, throw, m.event("hit", 0.68))


def maulgrim():
    rig = figure()
    puffs = pieces(rig, "puff", 5, dust("#e8e4ee", "#77738c", 19), (0, -40))
    add_hands(rig)

    def pace(reach):
        step = m.walk(FEET, reach, lift=12, body="body", bounce=6, tilt=16) + m.swing("body", 3)
        return step + m.swing("arm_far", 14) + m.swing("tail", 14, 0.2, 2) + m.bob("head", 2, 0.4, 2)

    dazed = m.show("face", "out") + m.show("mallet", None)
    rig.animation("idle", 2, m.squash("body", 0.025), m.swing("tail", 8), m.blink("face"))
    rig.animation("move", 1.2, pace(19).repeated(3), m.rotate("body", 3), m.blink("face"))
    rig.animation("back", 1.2, pace(-19).repeated(3), m.rotate("body", -4), m.blink("face"))
    rig.animation(
        "jump",
        0.35,
        m.scale("body", {0: (1.15, 0.85), 0.35: (0.9, 1.12), 1: 1}),
        m.rotate(FEET, [0, 32]) + m.rotate("arm_far", [0, 25]) + m.rotate("tail", [0, -30]),
    )
    rig.animation(
        "fall",
        0.3,
        m.rotate(FEET, [32, -16]) + m.move_y(FEET, [0, -7]),
        m.rotate("arm_far", [25, -60]) + m.rotate("tail", [-30, 35]),
    )
    rig.animation(
        "die1",
        0.7,
        dazed,
        m.scale("body", {0: 1, 0.12: (1.25, 0.55), 0.3: (1.05, 0.8), 0.5: (1.12, 0.7), 1: (1.2, 0.55)}),
        m.move_y("body", {0: 0, 0.12: 26}) + m.rotate("arm", {0: 0, 0.2: -70}) + m.rotate("arm_far", {0: 0, 0.2: -50}),
        m.rotate("foot_near", {0: 0, 0.12: 60}) + m.rotate("foot_far", {0: 0, 0.12: -70}),
        scatter(puffs, 110, fall=-30, turn=90).during(0.05, 0.9),
        m.fade_out().during(0.7, 1),
    )
    knock_away(rig, dazed, m.stride(FEET, 35).repeated(4), m.stride(["arm", "arm_far"], 40).repeated(3))
    return rig


def thrown_mallet():
    rig = Rig("mallet", "enemies", scale=SCALE)
    streak = brush("-50,16,1 -42,-30,4 -4,-52,6 26,-46,1", "#fff", 0.55)
    rig.part("mallet", streak + place(mallet(), 0, -14), (0, 0))
    rig.animation("idle", 0.5, m.spin("mallet"))
    return rig


def rigs():
    return [maulgrim(), thrown_mallet()]
