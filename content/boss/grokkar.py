"""Grokkar on his bones: "boss1" to "boss10", one skeleton for each outfit, and "boss0", unarmed, in a plain one.

Track 0 moves his legs, trunk and near arm. The hand track owns "chest" and the throwing arm, so that he can wind up
while he walks or jumps. He must have no animation called "attack": it would replace "shoot".
"""

from assetbuild.draw import darken, place, spark, star
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.boss import body
from content.boss.outfits import OUTFITS, PLAIN
from content.enemies.creature import dust, pieces, scatter

SCALE = 0.52
FACE = (26, -212)
PALM = (158, -152)
GLEAM = (176, -190)
MOUTH = (52, -182)
LEGS = ["leg_near", "leg_far"]
STRIDE = 30
STEP_SECONDS = 4 * STRIDE * SCALE / 100  # his feet keep pace with the ground at 100 px/s
THORNS = ((-118, -232, -42), (-84, -250, -18), (-26, -256, -22), (6, -268, -8), (42, -268, 8), (74, -252, 28))
THORN_COLOUR = "#ff4a6c"
RELEASE = 0.66  # the moment of a throw at which the weapon leaves his hand


def build(number, outfit):
    rig = Rig(f"boss{number}", "enemies", scale=SCALE, page=f"boss{number}")
    stone, shaded = outfit.stone, darken(outfit.stone, 0.14)
    rig.bone("figure", (0, 0))
    rig.bone("hips", (0, -80), "figure")
    rig.bone("chest", (0, -84), "hips")
    rig.part("back", outfit.back(), (-50, -236), "chest")
    rig.part("arm_far", body.far_arm(shaded), (82, -206), "chest")
    rig.part("forearm_far", body.far_forearm(shaded), (110, -152), "arm_far")
    rig.part("leg_far", Placed(body.leg(shaded), (36, 0)), (36, -30), "figure")
    rig.part("leg_near", Placed(body.leg(stone), (-34, 0)), (-34, -30), "figure")
    rig.slot("torso", body.torso(stone, outfit.gem), "chest")
    rig.part("kilt", body.kilt(outfit.cloth, outfit.trim), (0, -84), "hips")
    rig.part("weapon", outfit.held and Placed(outfit.held(), PALM), PALM, "forearm_far")
    rig.slot("hand", body.far_hand(shaded) if outfit.held else body.far_fist(shaded), "forearm_far")
    rig.part("arm_near", body.near_arm(stone), (-94, -206), "chest")
    rig.part("forearm_near", body.near_forearm(stone, outfit.cloth), (-108, -138), "arm_near")
    rig.part("shoulder", body.shoulder(stone) + outfit.mantle(), (-90, -210), "chest")
    add_head(rig, outfit)
    figure = list(rig.slots)
    add_effects(rig, outfit)
    add_gaits(rig)
    add_hands(rig)
    add_breath(rig)
    add_injuries(rig, figure)
    return rig


def add_head(rig, outfit):
    def on_face(drawing):
        return place(drawing, *FACE, 1.04)

    rig.part("head", on_face(body.skull(outfit.stone)), (20, -180), "chest")
    rig.slot("eyes", {name: on_face(eyes) for name, eyes in body.eyes(outfit.gem).items()}, "head")
    rig.part("jaw", on_face(body.jaw(outfit.stone)), (-20, -196), "head")
    rig.part("hat", on_face(outfit.hat()), (28, -256), "head")
    rig.part("brows", on_face(body.brows(outfit.stone)), FACE, "head")
    rig.slot("nose", on_face(body.nose(outfit.stone)), "head")


def add_effects(rig, outfit):
    thorn = body.thorn(THORN_COLOUR)
    for index, (x, y, angle) in enumerate(THORNS):
        rig.part(f"thorn{index}", Placed(thorn, (x, y), angle), (x, y), "head" if x > -50 else "shoulder", shown=None)
    rig.part("ember", Placed(body.ember(), MOUTH), MOUTH, "head", shown=None)
    rig.part("gleam", Placed(spark(0, 0, 32), GLEAM), GLEAM, "forearm_far", shown=None)
    pieces(rig, "star", 3, star(0, 0, 16), (30, -335))
    pieces(rig, "rubble", 7, body.rubble(outfit.stone), (0, -90))
    pieces(rig, "cloud", 6, dust("#f4ead4", "#b89c78", 44), (0, -70))


def add_gaits(rig):
    def sway(amount):
        arms = m.swing("arm_near", 9 * amount, lag=0.25) + m.swing("forearm_near", 8 * amount, lag=0.4)
        return arms + m.swing("back", 3 * amount, lag=0.3) + m.swing("kilt", 3 * amount, lag=0.1)

    def gait(reach, lean):
        legs = m.walk(LEGS, reach=reach, lift=20, body="hips", bounce=9, tilt=12)
        nod = m.bob("head", 3, lag=0.4, cycles=2) + m.bob("jaw", 2, lag=0.55, cycles=2) + m.bob("hat", 1.5, 0.6, 2)
        thuds = m.event("step1", 0.02) + m.event("step2", 0.52) + m.event("smoke", 0.02)
        return legs + nod + thuds + sway(1) + m.swing("hips", 2.5) + m.rotate("hips", lean)

    rig.animation("idle", 2, m.squash("hips", 0.02), m.bob("jaw", 2, lag=0.2), sway(0.3), m.blink("eyes"))
    rig.animation("move", STEP_SECONDS, gait(STRIDE, 3))
    rig.animation("back", STEP_SECONDS, gait(-STRIDE, -3))
    rig.animation(
        "jump",
        0.35,
        m.scale("figure", {0: (1.14, 0.82), 0.35: (0.92, 1.08), 1: 1}),
        m.rotate("arm_near", [0, 30], m.EASE_OUT) + m.rotate(LEGS, [0, 20], m.EASE_OUT),
        m.move_y("leg_far", [0, -22]) + m.move_y("jaw", [0, 8]),
    )
    rig.animation(
        "fall",
        0.3,
        m.rotate("arm_near", [30, 62]) + m.rotate(LEGS, [20, -10]) + m.move_y("leg_far", [-22, -4]),
        m.move_y("hat", [0, -10])
        + m.move_y("jaw", [8, 12])
        + m.rotate("back", [0, 9])
        + m.scale("kilt", [1, (1.1, 0.8)]),
    )


def add_hands(rig):
    def throw(rest, raised, drawn, released, spent):
        return {0: rest, 0.26: raised, 0.56: drawn, RELEASE: released, 0.78: spent, 1: rest}

    curves = [m.EASE, m.LINEAR, m.EASE_IN, m.EASE_OUT, m.EASE]
    hurl = m.rotate("arm_far", throw(0, -128, -142, -78, 6), curves)
    hurl += m.translate("arm_far", throw((0, 0), (6, -44), (0, -52), (26, -34), (14, 0)), curves)
    hurl += m.rotate("forearm_far", throw(0, 8, 0, 10, 16), curves) + m.rotate(
        "chest", throw(0, -10, -15, 9, 13), curves
    )
    hurl += m.scale("weapon", {0: 1, RELEASE: 0, 0.86: 0, 1: 1}, [m.STEPPED, m.STEPPED, m.OVERSHOOT])
    hurl += m.show("gleam", {0: None, 0.28: True, 0.56: None}) + m.scale("gleam", {0.28: 0, 0.4: 1.3, 0.56: 0})
    carry = m.swing("arm_far", 4) + m.swing("forearm_far", 4, lag=0.15) + m.move_y("weapon", [0, -14, 0])
    carry += (
        m.rotate("chest", 0) + m.translate("arm_far", [(0, 0), (0, 0)]) + m.scale("weapon", 1) + m.show("gleam", None)
    )
    for gait in ("idle", "move", "back", "jump", "fall"):
        rig.overlay(f"{gait}_hand_normal", 0.9, carry)
        rig.overlay(f"{gait}_hand_attack", 1.15, hurl, m.event("hit2" if gait == "back" else "hit1", RELEASE))


def add_breath(rig):
    def breath(rest, inhaled, full, spat):
        return {0: rest, 0.3: inhaled, 0.58: full, 0.66: spat, 0.82: spat, 1: rest}

    rig.animation(
        "shoot",
        1.3,
        m.rotate("hips", breath(0, -9, -13, 15), m.EASE) + m.scale("hips", breath(1, 1.04, 1.09, 0.98), m.EASE),
        m.rotate("head", breath(0, -10, -14, -12), m.EASE) + m.move_x("head", breath(0, -4, -8, 34), m.EASE),
        m.move_y("jaw", breath(0, 14, 18, 26), m.EASE) + m.rotate("arm_near", breath(0, 24, 34, 20), m.EASE),
        m.rotate("arm_far", breath(0, 10, 14, 30), m.EASE),
        m.show("ember", {0.05: True, 0.66: None}) + m.scale("ember", {0.05: 0, 0.3: 0.8, 0.4: 0.7, 0.58: 1.35}),
        m.move_x("ember", {0.58: 0, 0.66: 70}, m.EASE_IN),
        m.event("shoot", 0.65),
    )


def add_injuries(rig, figure):
    def named(prefix):
        return [slot for slot in rig.slots if slot.startswith(prefix)]

    dazed = m.show("eyes", "out") + m.move_y("brows", -8) + m.move_y("jaw", 14)
    reel = m.move_y("hips", 14) + m.move_y("head", 10) + m.swing("hips", 4) + m.swing("head", 8, lag=0.15)
    reel += m.rotate("arm_far", 26) + m.swing("arm_near", -6) + m.rotate("hat", -9)
    halo = [m.orbit(name, 76, 14, lag=index / 3) for index, name in enumerate(named("star"))]
    rig.animation("hurt", 0.7, dazed, reel, halo, m.show("star*", True))

    rig.animation(
        "die",
        1.8,
        dazed,
        m.sway("figure", 6, cycles=9).during(0, 0.5),
        m.rotate("arm_near", {0: 0, 0.15: 110, 0.5: 95}) + m.rotate("arm_far", {0: 0, 0.15: -90, 0.5: -70}),
        m.rotate("head", {0: 0, 0.2: -18}) + m.scale("weapon", {0: 1, 0.1: 0}),
        m.dark(figure, ["#000000", "#a07040", "#000000"]).repeated(4).during(0, 0.5),
        m.scale("figure", {0: 1, 0.44: (0.96, 1.06), 0.56: (1.2, 0.45)}, m.EASE_IN),
        m.show([slot for slot in figure if slot != "hat"], {0.56: None}),
        m.move_y("hat", {0.46: 0, 0.72: -360, 1: 200}, [m.EASE_OUT, m.EASE_IN]) + m.alpha("hat", {0.9: 1, 1: 0}),
        m.scale("hat", {0.44: 1, 0.56: (0.83, 2.2)}, m.EASE_IN),
        scatter(named("rubble"), 190, fall=110, turn=240).during(0.52, 1),
        scatter(named("cloud"), 95, fall=-40, first_angle=0).during(0.5, 0.95),
    )

    thorns = m.show("thorn*", True)
    rig.overlay("effect_hit", 0.25, m.colour(figure, ["#ffffff", "#ff6a5a", "#ffffff"]), m.shake("root", 7, 2))
    rig.overlay(
        "effect_invin", 0.4, thorns, m.scale("thorn*", [1, 1.12, 1]), m.dark(figure, ["#200008", "#500c20", "#200008"])
    )
    rig.overlay(
        "effect_endinvin",
        0.15,
        m.show("thorn*", {0: True, 0.95: None}) + m.scale("thorn*", [1, 0]),
        m.dark(figure, ["#200008", "#000000"]),
    )


def rigs():
    return [build(number, outfit) for number, outfit in enumerate((PLAIN, *OUTFITS))]
