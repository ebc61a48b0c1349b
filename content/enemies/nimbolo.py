"""Nimbolo, a cross owl nested in a thundercloud."""

from assetbuild.draw import brush, closed_eye, crossed_eye, darken, ellipse, eye, fill, line, polygon, puff, solid, spot
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.enemies.creature import creature, dust, knock_away, pieces, scatter
from content.enemies.spiny import burr

FEATHERS = "#a06c44"
DOWN = "#f3dcae"
INK = "#44261a"
CLOUD = "#7f88c4"
CLOUD_INK = "#2f2f66"
RAIN = (-46, -24, 28, 48)
WING_TIP = (106, -116)


def owl():
    shape = (
        "M-42,-44C-50,-70 -50,-104 -42,-124L-54,-150L-38,-145L-36,-153Q-26,-140 -16,-138Q4,-143 22,-138"
        "Q32,-140 42,-153L44,-145L58,-150L47,-124C54,-104 52,-70 44,-44C30,-20 -28,-20 -42,-44Z"
    )
    marks = spot(7, -52, 29, 28, DOWN) + line("M-10,-68l5,5l5,-5M8,-70l5,5l5,-5M-1,-58l5,5l5,-5", FEATHERS, 1.6)
    marks += spot(-12, -106, 25, 24, DOWN) + spot(26, -106, 22, 23, DOWN)
    return solid(shape, FEATHERS, 9, marks, outline=INK)


def faces():
    def glare(x, width, slant):
        return eye(x, -105, width, 16, "#ffb81c", INK, darken(FEATHERS, 0.1), slant, 0.66)

    brows = brush("-40,-131,1.5 -14,-125,5.5 7,-111,2.5", INK) + brush("10,-111,2.5 28,-125,5 50,-131,1.5", INK)
    beak = solid("M0,-100Q9,-109 18,-100Q16,-86 9,-78Q2,-86 0,-100Z", "#ffa826", 3, width=1.6)
    hoot = fill(ellipse(9, -81, 8, 9), "#5a1838", outline=INK, width=1.4)
    stare = glare(-11, 17, (-0.85, -0.3)) + glare(27, 14.5, (-0.3, -0.85)) + brows
    return {
        "open": stare + beak,
        "shut": closed_eye(-11, -102, 14, INK) + closed_eye(27, -102, 12, INK) + brows + beak,
        "hoot": stare + hoot + beak,
        "out": crossed_eye(-11, -106, 11, INK) + crossed_eye(27, -106, 10, INK) + hoot + beak,
    }


def far_wing():
    shape = "M34,-84Q60,-88 88,-110Q92,-96 80,-88Q88,-82 74,-73Q78,-64 60,-60Q46,-52 34,-58Z"
    return solid(shape, darken(FEATHERS, 0.12), 4, line("M80,-88L56,-77M74,-73L54,-69", INK, 1.2, 0.6), outline=INK)


def near_wing():
    shape = "M-36,-86C-58,-84 -62,-58 -52,-40L-26,-44C-18,-62 -22,-82 -36,-86Z"
    quills = line("M-48,-66l5,5l5,-5M-40,-57l5,5l5,-5", DOWN, 1.3, 0.7)
    return solid(shape, darken(FEATHERS, 0.15), 4, quills, outline=INK)


def cloud():
    outline = "-68,-32 -46,-52 -16,-50 16,-48 48,-52 70,-32 54,-10 20,-6 -16,-6 -50,-10"
    curls = line(
        "M-44,-28c-2,-12 16,-14 17,-4c0,7 -9,7 -9,2M46,-26c2,-12 -16,-14 -17,-4c0,7 9,7 9,2", CLOUD_INK, 1.5, 0.5
    )
    return solid(puff(outline), CLOUD, 10, curls, outline=CLOUD_INK)


def rigs():
    rig = creature("nimbolo", 150)
    for index, x in enumerate(RAIN):
        rig.part(f"rain{index}", Placed(line("M2,-6L-2,6", "#a8d8ff", 3), (x, -8)), (x, -8), "cloud")
    bolt = solid(polygon("-8,-12 16,-12 7,10 20,10 -10,46 -2,20 -16,20"), "#ffe04a", 3, width=1.6, outline="#a8601a")
    rig.part("bolt", bolt, (2, -8), "cloud", shown=None)
    rig.part("billow", solid(puff("-62,-44 -40,-62 40,-62 64,-44 0,-24"), darken(CLOUD, 0.25), 5), (0, -40), "cloud")
    rig.part("wing_far", far_wing(), (38, -70), "owl")
    rig.part("owl", owl(), (0, -44), "figure")
    rig.slot("face", faces(), "owl")
    rig.part("wing_near", near_wing(), (-36, -80), "owl")
    rig.part("cloud", cloud(), (0, -30), "figure")
    rig.part("burr", Placed(burr(), WING_TIP, scale=0.75), WING_TIP, "wing_far", shown=None)
    wisps = pieces(rig, "wisp", 7, dust(CLOUD, CLOUD_INK, 20), (0, -32))

    weather = m.squash("cloud", 0.035, cycles=2) + m.squash("billow", 0.05, lag=0.4, cycles=2)
    for index in range(len(RAIN)):
        drop = m.translate(f"rain{index}", [(0, 0), (-12, 46)], m.LINEAR) + m.alpha(f"rain{index}", [0, 1, 1, 0])
        weather += drop.lagged(index * 0.37 % 1).repeated(3)
    hover = weather + m.bob("figure", 4) + m.bob("owl", 3, lag=0.15) + m.blink("face")
    tucked = 84
    dazed = (
        m.show("face", "out") + m.show(["cloud", "billow", "rain*"], None) + scatter(wisps, 100, turn=80).during(0, 0.6)
    )
    flail = m.swing("wing_far", 35, cycles=5) + m.swing("wing_near", 30, cycles=5) + m.rotate("wing_near", 70)

    rig.animation("idle", 1.6, hover, m.rotate("wing_far", tucked))
    rig.animation(
        "move", 1.6, hover, m.rotate("figure", 6), m.rotate("wing_far", 20), m.swing("wing_far", 16, cycles=3)
    )
    rig.animation(
        "attack",
        1.1,
        weather,
        m.rotate("wing_far", {0: tucked, 0.25: -6, 0.55: -16, 0.7: 34, 1: tucked}),
        m.show("burr", {0.05: True, 0.7: None}) + m.scale("burr", {0.05: 0.2, 0.3: 1}),
        m.rotate("owl", {0: 0, 0.5: -10, 0.72: 12, 1: 0}),
        m.scale("owl", {0: 1, 0.5: (0.95, 1.1), 0.74: (1.08, 0.92), 1: 1}),
        m.show("face", {0.2: "hoot", 0.85: "open"}),
        m.show("bolt", {0.3: True, 0.38: None, 0.46: True, 0.7: None}),
        m.event("hit", 0.7),
    )
    rig.animation(
        "die1",
        0.8,
        dazed + flail,
        m.scale("owl", {0: 1, 0.1: (1.35, 0.5), 0.35: 1}),
        m.move_y("figure", {0.15: 0, 1: 420}, m.EASE_IN),
        m.fade_out().during(0.75, 1),
    )
    knock_away(rig, dazed, flail)
    return [rig]
