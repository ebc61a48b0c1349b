"""Turtle, a tortoise that wears a flowerpot, and Fly Turtle, the same under a maple-seed rotor."""

from assetbuild.draw import brush, darken, ellipse, eye, fill, leaf, lighten, limb, line, mirrored, polyline, solid
from assetbuild.draw import spot
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.enemies.creature import CREAM
from content.enemies.shelled import Shelled, animate, expressions, shelled

SKIN = "#b9c066"
INK = "#454018"
CLAY = "#dd7440"
LEGS = {"leg_far_back": -18, "leg_far_front": 33, "leg_back": -30, "leg_front": 20}
POT_RISE = 18  # how far the legs lift the pot
SPROUT_ROOT = (0, -86)
ROTOR_HUB = (0, -110)


def leg(colour):
    nails = "".join(fill(ellipse(x, -1, 3, 4.5), CREAM, outline=INK, width=0.8) for x in (-3, 4, 11))
    shape = "M-10,-32H10C11,-20 10,-12 14,-5Q14,-1 9,-1H-9Q-13,-1 -12,-6Z"
    return solid(shape, colour, 4, nails + line("M-6,-15q5,2 9,0", INK, 1.2, 0.5), width=2.2, outline=INK)


def head():
    shape = "M26,-44C38,-40 42,-46 43,-58C45,-82 76,-84 85,-66C92,-60 93,-50 88,-44C82,-36 70,-36 62,-36C54,-22 40,-20 26,-24Z"
    throat = fill("M32,-18Q56,-32 60,-46Q78,-42 96,-52V-10Z", "#ece2a4") + spot(52, -70, 3, 2, INK, 0.25)
    smile = brush("62,-48,.7 73,-44,1.7 90,-50,1", INK) + spot(85, -60, 1.4, 1.4, INK)
    return solid(shape, SKIN, 6, throat, width=2.3, outline=INK) + smile


def pot():
    """Upside down, with its rim on the ground."""
    zigzag = polyline([(x, -41 - 8 * (index % 2) - abs(x) * 0.07) for index, x in enumerate(range(-45, 46, 9))])
    marks = fill("M-50,-57Q0,-49 50,-57V-40Q0,-32 -50,-40Z", "#fbe2b4") + line(zigzag, "#2a9a98", 3)
    marks += fill(ellipse(0, -71, 25, 5), lighten(CLAY, 0.3)) + spot(0, -71, 7, 2.4, "#5a2414")
    marks += line("M21,-68l-5,6l5,4l-3,5", darken(CLAY, 0.8), 1.6)
    bowl = solid("M-42,-24C-40,-44 -36,-60 -30,-70Q0,-79 30,-70C36,-60 40,-44 42,-24Z", CLAY, 10, marks)
    rim = "M-45,-27Q0,-20 45,-27Q50,-16 48,-4Q28,-1 14,-1L9,-7L4,-1Q-26,0 -48,-4Q-50,-16 -45,-27Z"
    return bowl + solid(rim, "#e8864e", 5, line("M-40,-19Q-28,-16 -16,-16", "#fff", 2.6, 0.5))


def sprout():
    stalk = line("M0,0Q-2,-10 2,-16", "#3f7a26", 4)
    return stalk + leaf(2, -15, 22, -25, width=1.7) + leaf(0, -11, 18, -150, width=1.7)


def peephole():
    """Where the head went in."""
    eyes = "".join(spot(x, -13, 4, 5, "#fff8d8") + spot(x + 1, -13, 2, 3, "#2c160c") for x in (23, 34))
    return fill("M14,-2C12,-28 44,-28 42,-3Z", "#4a2014") + eyes


def rotor():
    veins = line("M10,-2Q40,-16 70,-14M22,-4Q44,-6 64,-3M30,-9l12,-9M44,-12l12,-9", "#b8722a", 1.3, 0.8)
    blade = solid("M4,-4C20,-20 56,-30 74,-20C84,-10 70,5 50,4C32,2 20,8 4,5Z", "#f6cf6a", 4, veins, width=2)
    seed = solid(ellipse(8, 0, 10, 8), "#a8642e", 3, width=1.8)
    return blade + mirrored(blade) + seed + mirrored(seed)


def turtle(name, flying):
    rig = shelled(name)
    rig.bone("trunk", (0, -24), "walker")
    rig.part("tail", solid(limb("-38,-28,7 -54,-26,4.5 -63,-34,1"), SKIN, 2, outline=INK), (-40, -28), "trunk")
    for part, x in LEGS.items():
        rig.part(part, Placed(leg(darken(SKIN, 0.25) if "far" in part else SKIN), (x, 0)), (x, -26), "walker")
    rig.part("head", Placed(head(), (-8, 2)), (26, -32), "trunk")
    gaze = eye(59, -60, 10.5, 12, "#7a4a1c", INK, lid=darken(SKIN, 0.12), slant=(-0.35, -0.45))
    rig.slot("eyes", expressions(gaze, [(59, -59, 8)], INK), "head")
    rig.part("sprout", Placed(sprout(), SPROUT_ROOT), SPROUT_ROOT, "trunk")
    rig.slot("pot", Placed(pot(), (0, -POT_RISE)), "trunk")
    outside = list(rig.slots)
    rig.part("shell_sprout", Placed(sprout(), (0, -70)), (0, -70), "seat", shown=None)
    rig.slot("shell", Placed(pot()), "seat", shown=None)
    rig.part("shell_eyes", peephole(), (28, -2), "seat", shown=None)

    def tuck(*shares):
        shrunk = [1 - 0.6 * share for share in shares]
        limbs = m.scale(["head", "tail"], shrunk) + m.scale("leg*", [(1, size) for size in shrunk])
        return limbs + m.move_y("walker", [POT_RISE * share for share in shares])

    diagonals = (["leg_front", "leg_far_back"], ["leg_back", "leg_far_front"])
    step = m.walk(diagonals, reach=11, lift=7, body="trunk", bounce=3, tilt=12) + m.swing("trunk", 2.5)
    step += m.sway("head", 3, cycles=2) + m.swing("head", 4, lag=0.2) + m.swing(["sprout", "tail"], 14, 0.3, cycles=2)
    paddle = m.stride(diagonals, 30) + m.swing("tail", 16)
    slide = m.swing("seat", 5) + m.hop("seat", 5).repeated(2) + m.rotate("shell_sprout", [-50, -68, -50]).repeated(2)
    peep = m.scale("shell_eyes", {0: 0, 0.2: 0, 0.27: 1, 0.92: 1, 1: 0}) + m.swing("shell_sprout", 8, cycles=2)
    if flying:
        add_flight(rig, paddle)
    animate(rig, Shelled(outside, step, 0.46, tuck, paddle, slide, peep))
    return rig


def add_flight(rig, paddle):
    mast = line("M0,-88V-110", "#3f5a1c", 7) + line("M0,-88V-110", "#8fc04a", 3.5)
    rig.slot("mast", mast, "trunk", shown=None)
    whirl = spot(0, -118, 80, 13, "#fff3c0", 0.35) + line(ellipse(0, -118, 80, 13), "#fff", 1.6, 0.7, "60 50")
    rig.slot("whirl", whirl, "trunk", shown=None)
    for part, parent in (("rotor", "trunk"), ("lost_rotor", "root")):
        rig.part(part, Placed(rotor(), ROTOR_HUB), ROTOR_HUB, parent, shown=None)

    def turning(part, times):
        return m.show(part, True) + m.scale(part, [1, (0.25, 1), 1]).repeated(times)

    hover = m.bob("figure", 4) + m.swing("figure", 4, lag=0.25) + m.swing("head", 5, lag=0.4) + paddle.scaled(0.6)
    rig.animation("fly", 1.1, m.show(["mast", "whirl"], True), m.show("sprout", None), turning("rotor", 7), hover)
    away = m.translate("lost_rotor", [(0, 0), (-70, -170)], m.EASE_OUT) + m.rotate("lost_rotor", [0, -35])
    fading = m.fade_out("lost_rotor").during(0.6, 1)
    rig.overlay("head2", 0.6, turning("lost_rotor", 4), away, fading, m.show("eyes", "out"))


def rigs():
    return [turtle("turtle", flying=False), turtle("fly_turtle", flying=True)]
