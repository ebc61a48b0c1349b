"""Spiny, a chestnut that walks about in its burr. The closed burr is its egg."""

from assetbuild.draw import brush, closed_eye, crossed_eye, darken, ellipse, eye, fill, leaf, lighten, line
from assetbuild.draw import place, polar, polygon, radial, seeded, solid, star_points
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.enemies.creature import creature, knock_away, pieces, scatter

HUSK = "#a9bb3c"
HUSK_INK = "#4a2c12"
NUT = "#b45e2e"
INK = "#42200f"
CENTRE = (0, -57)
FEET = ["foot_near", "foot_far"]
GOLDEN_ANGLE = 137.5


def burr():
    """Round (0, 0). The spines are few and long, with hot tips, so that they still look sharp at game size."""
    rng = seeded("burr")
    tips = fill(ellipse(0, 0, 60), radial(("#ffe27a", 0, 0.48), ("#ffc23a", 1, 0.6), ("#f0482c", 1, 0.74)))
    back = solid(polygon(star_points(0, 0, 53, 30, 13)), darken(HUSK, 0.3), 0, tips, width=1.7, outline=HUSK_INK)
    front = solid(polygon(star_points(0, 0, 59, 32, 13)), HUSK, 4, tips, width=1.8, outline=HUSK_INK)
    prickle = fill("M0,-4L17,0L0,4", lighten(HUSK, 0.55), outline=darken(HUSK, 0.6), width=0.9)
    prickles = ""
    for index in range(15):
        angle = index * GOLDEN_ANGLE + rng.uniform(-8, 8)
        prickles += place(prickle, *polar(26 * ((index + 1) / 15) ** 0.5, angle), rotate=angle)
    return place(back, 0, 0, rotate=180 / 13) + front + prickles


def nut():
    pith = solid(ellipse(15, -47, 31, 26), "#f6e8b4", 2, width=1.6, outline=HUSK_INK)
    shape = "M-10,-46C-8,-62 8,-65 17,-71C24,-66 41,-62 42,-46C42,-30 28,-25 16,-25C0,-25 -11,-32 -10,-46Z"
    teeth = fill("M8,-35Q19,-38 30,-35Q28,-28 19,-28Q10,-28 8,-35Z", "#fff", outline=INK, width=1.3)
    return pith + solid(shape, NUT, 5, width=1.5, outline=INK) + teeth + line("M15,-36v7M23,-36v7", INK, 1)


def eyes():
    def glare(x, width, slant):
        return eye(x, -48, width, 10.5, "#7aa81c", INK, lid=NUT, slant=slant, size=0.66)

    brows = brush("-5,-61,1 6,-58,2.8 16,-52,1.4", INK) + brush("21,-52,1.4 30,-58,2.6 39,-61,1", INK)
    return {
        "open": glare(6, 10, (-0.9, -0.3)) + glare(30, 8.5, (-0.3, -0.9)) + brows,
        "shut": closed_eye(6, -46, 8, INK) + closed_eye(30, -46, 7, INK) + brows,
        "out": crossed_eye(6, -48, 7, INK) + crossed_eye(30, -48, 6, INK),
    }


def foot(colour):
    return solid("M-9,-1C-13,-20 8,-20 16,-11Q22,-1 13,-1Z", colour, 3, width=2, outline=INK)


def rigs():
    rig = creature("spiny", 100)
    rig.bone("body", (0, -20), "figure")
    rig.part("burr", Placed(burr(), CENTRE), CENTRE, "body")
    rig.part("foot_far", Placed(foot("#9a6238"), (8, 0)), (8, -8), "figure")
    rig.part("foot_near", Placed(foot("#d09a58"), (-14, 0)), (-14, -8), "figure")
    rig.part("nut", nut(), (16, -47), "body")
    rig.slot("eyes", eyes(), "nut")
    chips = pieces(rig, "chip", 6, leaf(-9, 0, 18, 0, HUSK, 1.4), CENTRE)

    step = m.walk(FEET, reach=15, lift=9, body="body", bounce=5, tilt=22) + m.swing("body", 4)
    step += m.swing("burr", 5, lag=0.2) + m.scale("burr", [1, 1.05, 1]).repeated(2)
    rig.animation("idle", 2, m.squash("body", 0.03), m.blink("eyes"))
    rig.animation("move", 1.6, step.repeated(4), m.blink("eyes", length=0.05))
    rig.animation("fly", 0.7, m.show([*FEET, "nut", "eyes"], None), m.spin("burr"), m.scale("burr", 0.95))
    rig.animation(
        "active",
        0.6,
        m.scale("body", {0: (1.25, 0.7), 0.3: (0.9, 1.15), 0.6: 1}),
        m.move_y("body", {0: 12, 0.35: -12, 0.6: 0}),
        m.pop("nut", 1.3).during(0.15, 0.7),
        m.pop(FEET).during(0.2, 0.6),
        m.show("eyes", {0: "shut", 0.7: "open"}),
        scatter(chips, 80, fall=30, turn=200).during(0.1, 1),
    )
    shedding = scatter(chips, 110, turn=200).during(0, 0.5)
    knock_away(rig, m.show("eyes", "out"), m.stride(FEET, 40).repeated(4), shedding, name="die")
    return [rig]
