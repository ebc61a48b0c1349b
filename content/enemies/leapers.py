"""What leaps out of pits: the Flying Fish, a blue sailfin, and the Lava Bubble, a molten newt."""

from assetbuild.draw import brush, closed_eye, crossed_eye, ellipse, eye, fill, glint, glow, limb, line, linear, place
from assetbuild.draw import solid, spot
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.enemies.creature import creature, knock_away, pieces, scatter

BLUE = "#3f9be8"
FIN = "#8fe0f4"
SEA_INK = "#1c3474"
MOLTEN = "#ff8a24"
CRUST = "#8a2a22"
FIRE_INK = "#6e1618"


def fin(shape, rays):
    return solid(shape, FIN, 4, line(rays, BLUE, 1.5, 0.8), 2, SEA_INK)


def fish_body():
    marks = fill("M-50,-34Q0,-22 56,-38V0H-50Z", "#f4f8e6")
    marks += line("M-22,-54q-7,6 0,12M-10,-62q-7,6 0,12M-10,-48q-7,6 0,12M8,-62q-9,16 0,34", SEA_INK, 1.3, 0.45)
    shape = "M-44,-40C-28,-62 -4,-74 20,-71C42,-68 54,-52 55,-38C52,-18 32,-6 10,-7C-14,-8 -30,-22 -44,-34Z"
    jaw = solid("M30,-29Q46,-26 60,-35Q62,-18 44,-16Q32,-18 30,-29Z", "#ffb27a", 3, width=1.6, outline=SEA_INK)
    teeth = fill("M40,-28l3,-9l5,8ZM50,-30l2,-9l5,6Z", "#fff", outline=SEA_INK, width=1)
    return solid(shape, BLUE, 9, marks + glint(6, -64, 12, 3), outline=SEA_INK) + teeth + jaw


def rising(names, surface, height):
    """Bubbles come up in turn, from depth to `height` above the creature's feet."""
    motion = m.show(names, True)
    for index, name in enumerate(names):
        side = (index - (len(names) - 1) / 2) * 20
        rise = m.translate(name, [(side * 0.6, -surface), (side * 1.3, -height - index % 2 * 30)], m.EASE_OUT)
        motion += (rise + m.scale(name, {0: 0, 0.3: 0.8, 0.8: 1.1, 1: 0})).lagged(index * 0.38 % 1)
    return motion


def fish():
    rig = creature("fish", 80)
    sail = "M-30,-52C-48,-70 -44,-92 -30,-98Q-20,-110 -6,-102Q8,-108 14,-94Q28,-90 26,-66Z"
    rig.part("sail", fin(sail, "M-20,-58L-30,-98M-6,-64L-6,-102M10,-66L14,-94"), (0, -62), "body")
    tail = "M-38,-38Q-52,-64 -76,-66Q-72,-48 -62,-38Q-72,-28 -74,-10Q-52,-14 -38,-38Z"
    rig.part("tail", fin(tail, "M-42,-38L-68,-58M-42,-38L-66,-18"), (-40, -38), "body")
    rig.part("body", fish_body(), (0, -40), "figure")
    glare = eye(29, -50, 13, 13, "#ffc53a", SEA_INK, BLUE, (-0.9, -0.3), 0.62)
    glare += brush("14,-66,1 29,-63,3.2 44,-55,1.2", SEA_INK)
    rig.slot("eye", {"open": glare, "out": crossed_eye(29, -50, 9, SEA_INK)}, "body")
    flipper = fin("M4,-32Q-14,-38 -32,-22Q-26,-6 -10,-8Q2,-16 4,-32Z", "M0,-29L-26,-20M0,-29L-13,-11")
    rig.part("flipper", flipper, (2, -30), "body")
    bubble = fill(ellipse(0, 0, 9), "#d8f6ff", 0.85, SEA_INK, 1.1) + glint(-3, -3, 3, 2)
    bubbles = pieces(rig, "bubble", 4, bubble, (0, 0))

    swim = m.swing("tail", 22) + m.swing("sail", 6, lag=0.2) + m.swing("flipper", 24, lag=0.4)
    dazed = m.show("eye", "out")
    rig.animation("idle", 1.3, swim.repeated(2), m.rotate("body", -30), rising(bubbles, 130, 225))
    rig.animation(
        "jump", 0.85, swim.repeated(5), m.rotate("body", [-62, 0], m.EASE_IN), m.scale("sail", [(1, 0.6), 1.1])
    )
    rig.animation(
        "fall", 0.85, swim.repeated(3), m.rotate("body", [0, 62], m.EASE_OUT), m.scale("sail", [1.1, (1, 0.7)])
    )
    rig.animation(
        "die1",
        0.7,
        dazed + swim.repeated(3),
        m.scale("body", {0: 1, 0.1: (1.3, 0.5), 0.35: (1, -1)}),
        m.move_y("figure", {0.15: 0, 1: 380}, m.EASE_IN),
        scatter(bubbles, 80, fall=-40),
        m.fade_out().during(0.7, 1),
    )
    knock_away(rig, dazed, swim.repeated(4))
    return rig


def flames():
    shape = (
        "M-34,-62C-50,-80 -40,-96 -42,-108Q-28,-102 -24,-92C-26,-112 -8,-118 -4,-138C10,-124 14,-110 12,-98"
        "Q22,-104 26,-118C42,-100 46,-78 34,-62Z"
    )
    heart = fill("M-22,-66Q-28,-86 -16,-84Q-12,-104 -3,-112Q6,-98 4,-86Q14,-88 22,-96Q30,-78 20,-66Z", "#ffe96a")
    return solid(shape, "#f8502a", 3, heart, 1.8, FIRE_INK)


def newt_body():
    def hand(side):
        arm = solid(limb("12,-38,7 27,-34,6 36,-44,6.5"), MOLTEN, 2, width=1.8, outline=FIRE_INK)
        leg = solid(limb("10,-16,8 24,-12,6 28,-1,6"), MOLTEN, 2, width=1.8, outline=FIRE_INK)
        return place(arm + leg, 0, 0, flip=side < 0)

    belly = fill(ellipse(2, -28, 12, 20), linear("#fff6b0", "#ffc53a"))
    trunk = solid(ellipse(0, -30, 21, 26), MOLTEN, 6, belly, outline=FIRE_INK)
    crust = "".join(
        spot(x, y, r, r * 0.75, CRUST) for x, y, r in ((-27, -58, 5), (-4, -85, 5), (9, -86, 3), (30, -56, 3))
    )
    head = solid("M-35,-62C-36,-98 36,-98 37,-62C34,-38 -32,-38 -35,-62Z", MOLTEN, 7, crust, outline=FIRE_INK)
    grin = fill("M-17,-56Q2,-50 22,-57Q14,-42 2,-43Q-10,-43 -17,-56Z", "#fff6b0", outline=FIRE_INK, width=1.5)
    return hand(-1) + hand(1) + trunk + head + grin


def newt_eyes():
    sides = ((-14, (-0.85, -0.2)), (18, (-0.2, -0.85)))
    return {
        "open": "".join(eye(x, -71, 12, 12, "#c02818", FIRE_INK, CRUST, slant, 0.6, (0.05, 0)) for x, slant in sides),
        "shut": "".join(closed_eye(x, -69, 10, FIRE_INK) for x, _ in sides),
    }


def newt():
    rig = creature("lava_bubble", 88)
    rig.slot("glow", glow(0, -50, 84, "#ff9a2a", 0.5), "figure")
    tail = solid(limb("0,-12,12 -4,10,9 6,28,6 -2,46,1.5"), MOLTEN, 4, spot(2, 42, 14, 18, "#ffe96a"), 2, FIRE_INK)
    rig.part("tail", tail, (0, -10), "body")
    rig.part("flames", flames(), (0, -70), "body")
    rig.part("body", newt_body(), (0, -44), "figure")
    rig.slot("eyes", newt_eyes(), "body")
    drop = glow(0, 0, 22, MOLTEN, 0.6) + solid(ellipse(0, 0, 10), "#ffd84a", 3, width=1.4, outline="#c0381a")
    drops = pieces(rig, "drop", 5, drop, (0, 0))
    for index, x in enumerate((-22, 20)):
        rig.part(f"cinder{index}", Placed(drop, (x, 0), scale=0.6), (x, 0), "body", shown=None)

    flicker = m.squash("flames", 0.12) + m.swing("flames", 5, lag=0.3) + m.swing("tail", 20)
    trail = m.show("cinder*", True)
    for index in range(2):
        trail += (m.move_y(f"cinder{index}", [0, 70], m.LINEAR) + m.scale(f"cinder{index}", [1, 0])).lagged(index / 2)
    lurking = m.scale("figure", 0.6) + m.alpha("glow", 0)
    rig.animation("idle", 1, lurking, flicker.repeated(2))
    rig.animation("active", 0.45, lurking, flicker, rising(drops, 140, 250))
    rig.animation("jump", 0.8, flicker.repeated(4), trail.repeated(3), m.scale("body", [(0.82, 1.2), (1.08, 0.94)]))
    rig.animation(
        "fall",
        0.8,
        flicker.repeated(4) + trail.repeated(3),
        m.rotate("body", {0: 0, 0.4: 180}),
        m.scale("body", [(1.08, 0.94), (0.85, 1.15)]),
        m.show("eyes", {0.45: "shut"}),
    )
    rig.overlay("tint", 0.5, m.dark(["body", "tail", "flames"], ["#000000", "#8a3400", "#000000"]))
    return rig


def rigs():
    return [fish(), newt()]
