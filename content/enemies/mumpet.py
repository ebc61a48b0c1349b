"""Mumpet, a grumpy violet dust-puff on stubby feet."""

from assetbuild.draw import blush, brush, closed_eye, crossed_eye, ellipse, eye, fill, fur, line, place, seeded, solid
from assetbuild.draw import spot
from assetbuild.rig import motion as m
from content.enemies.creature import creature, dust, knock_away, pieces, scatter

FUR = "#9a6ad8"
LIGHT_FUR = "#cdaef7"
DARK_FUR = "#6a40ac"
INK = "#3c1e6c"
FEET = ["foot_near", "foot_far"]


def foot(x, colour):
    toes = line("M6,0V-5M13,0V-5", INK, 1.6)
    return place(solid("M-14,0C-17,-16 4,-18 12,-13C22,-9 21,0 14,0Z", colour, 3, toes, outline=INK), x, -1)


def topknot():
    shape = "M-14,-86C-22,-100 -14,-112 -26,-116C-8,-120 0,-108 0,-100C4,-108 12,-110 18,-106C10,-102 10,-94 10,-84Z"
    return solid(shape, FUR, 3, outline=INK)


def body():
    rng = seeded("mumpet")

    def wisps(colour, *spots):
        return "".join(brush([(x, y, 0.3), (x - 5, y + 4, 1.6), (x - 7, y + 11, 0.3)], colour) for x, y in spots)

    marks = fill(fur(rng, 14, -40, 28, 19, 11, 5), "#bb96ee", 0.8)
    marks += wisps(LIGHT_FUR, (-26, -74), (-16, -82), (-34, -60)) + wisps(DARK_FUR, (-28, -40), (-18, -30), (-36, -44))
    return solid(fur(rng, 0, -52, 46, 38, 17, 9), FUR, 11, marks + blush(-13, -38, 9, 6, "#ff8ac0"), outline=INK)


def eyes():
    def glare(x, width, slant):
        return eye(x, -56, width, 14, "#f5a623", INK, lid="#8455c8", slant=slant, size=0.62)

    return {
        "open": glare(1, 13, (-0.8, -0.25)) + glare(30, 10, (-0.25, -0.8)),
        "shut": closed_eye(1, -53, 11, INK) + closed_eye(30, -53, 8.5, INK),
        "out": crossed_eye(1, -55, 10, INK) + crossed_eye(30, -55, 8, INK),
    }


def mouths():
    pout = brush("4,-28,1 11,-34,2.2 23,-35,2.2 31,-29,1", INK) + brush("13,-27,.4 18,-28,1.2 23,-27,.4", DARK_FUR)
    yelp = fill(ellipse(17, -31, 9, 8), "#5a1838", outline=INK) + spot(17, -27, 5.5, 3, "#ff8aa0")
    return {"pout": pout, "yelp": yelp}


def rigs():
    rig = creature("mumpet", 96)
    rig.part("foot_far", foot(17, "#e2aec6"), (17, -6), "figure")
    rig.part("topknot", topknot(), (-2, -86), "body")
    rig.part("body", body(), (0, -14), "figure")
    rig.bone("face", (16, -50), "body")
    rig.slot("eyes", eyes(), bone="face")
    rig.slot("mouth", mouths(), bone="face")
    brows = brush("-16,-76,1.5 -2,-72,5 13,-63,2.5", INK) + brush("21,-63,2.5 32,-71,4.5 43,-74,1.5", INK)
    rig.part("brows", brows, (16, -66), "face")
    rig.part("foot_near", foot(-17, "#f2c4d2"), (-17, -6), "figure")
    fluff = pieces(rig, "fluff", 6, dust("#d6c0f6", DARK_FUR), (0, -22))

    stride = m.walk(FEET, reach=17, lift=11, body="body", bounce=7, tilt=26) + m.swing("body", 4, lag=0.1)
    stride += m.squash("body", 0.05, lag=-0.15, cycles=2) + m.swing("topknot", 16, lag=0.3, cycles=2)
    stride += m.bob("face", 1.6, lag=0.4, cycles=2) + m.bob("brows", 1.4, lag=0.55, cycles=2)
    trail = m.show("fluff0", True) + m.translate("fluff0", [(-34, 14), (-96, -4)], m.LINEAR)
    trail += m.scale("fluff0", {0: 0, 0.25: 0.62, 1: 0})
    dazed = m.show("eyes", "out") + m.show("mouth", "yelp") + m.move_y("brows", -9)

    rig.animation("idle", 2, m.squash("body", 0.03), m.swing("topknot", 8, lag=0.2), m.blink("eyes"))
    rig.animation("move", 1.6, stride.repeated(4), trail.repeated(2), m.blink("eyes", length=0.05))
    rig.animation(
        "die1",
        0.6,
        dazed,
        m.scale("body", {0: 1, 0.1: (1.5, 0.26), 0.25: (1.3, 0.44), 0.4: (1.4, 0.34), 0.7: (1.4, 0.34), 1: (1.6, 0.1)}),
        m.move_y("body", {0: 0, 0.1: 12}),
        m.translate("foot_near", {0: (0, 0), 0.1: (-38, -4)}) + m.rotate("foot_near", {0: 0, 0.1: -110}),
        m.translate("foot_far", {0: (0, 0), 0.1: (42, -2)}) + m.rotate("foot_far", {0: 0, 0.1: -50}),
        scatter(fluff, 78, fall=-26, turn=90, first_angle=0).during(0.04, 0.9),
        m.fade_out().during(0.7, 1),
    )
    knock_away(rig, dazed, m.stride(FEET, 40).repeated(4), m.swing("topknot", 25, cycles=3))
    return [rig]
