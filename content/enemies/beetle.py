"""Rattlo, a stag beetle plated in brass. Its antlers point ahead, so its back is plainly safe to land on."""

from assetbuild.draw import brush, darken, ellipse, eye, fill, glint, limb, line, solid, spark, spot
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from content.enemies.shelled import Shelled, animate, expressions, shelled

BRASS = "#e6ae36"
IRON = "#59506e"
INK = "#2c2038"
BRASS_INK = "#5a320c"
LEG_PLACES = (-32, -8, 16)
DOME_RISE = 14


def rivets(*points):
    return "".join(spot(x, y + 1, 3.6, 3.6, BRASS_INK, 0.8) + spot(x - 0.4, y, 2.6, 2.6, "#fff3c0") for x, y in points)


def dome():
    """Closed, with its skirt on the ground."""
    marks = fill("M14,-80Q30,-44 24,0H60V-80Z", darken(BRASS, 0.22)) + line("M14,-76Q30,-44 24,0", BRASS_INK, 2.2)
    marks += line("M-16,-76Q-12,-44 -20,0", BRASS_INK, 2.2) + brush("-38,-34,1 -33,-52,4 -22,-65,1", "#fff", 0.8)
    marks += brush("-4,-66,1 0,-52,3 0,-36,.6", "#fff8d0", 0.7) + rivets((13, -56), (17, -40), (17, -25), (-25, -26))
    plating = solid("M-47,-10C-52,-56 -28,-75 0,-75C28,-75 50,-56 47,-10Z", BRASS, 10, marks, outline=BRASS_INK)
    skirt = solid(limb("-42,-9,6 0,-8,6 42,-9,6"), IRON, 3, width=2.2, outline=INK)
    return plating + skirt + rivets(*((x, -9) for x in range(-36, 37, 18)))


def leg(colour):
    return solid(limb("0,-24,5 -7,-14,4.2 -3,-4,3.2 5,-3,2.8"), colour, 2, width=1.7, outline=INK)


def antler(colour):
    shape = "M0,6C16,10 36,4 40,-12Q43,-24 36,-34Q34,-24 30,-20L22,-26Q24,-16 21,-11L12,-17Q12,-7 -2,-6Z"
    return solid(shape, colour, 3, width=1.9, outline=BRASS_INK)


def head():
    brow = fill("M20,-56Q46,-58 72,-44V-74H20Z", BRASS, outline=BRASS_INK, width=1.6) + glint(42, -61, 6, 2.5)
    return solid(ellipse(45, -41, 23, 25), IRON, 5, brow, width=2.2, outline=INK)


def rigs():
    rig = shelled("beetle")
    rig.bone("trunk", (0, -20), "walker")
    for side, colour, shift in (("far", darken(IRON, 0.3), 13), ("near", "#7a7094", 0)):
        for index, x in enumerate(LEG_PLACES):
            rig.part(f"leg_{side}{index}", Placed(leg(colour), (x + shift, 0)), (x + shift, -22), "walker")
    rig.part("antler_far", Placed(antler(darken(BRASS, 0.25)), (56, -42), -24, 0.9), (56, -42), "head")
    rig.part("dome", Placed(dome(), (-8, -DOME_RISE)), (10, -22), "trunk")
    rig.part("head", head(), (28, -36), "trunk")
    rig.part("antler_near", Placed(antler("#f2c85a"), (54, -24), 4), (54, -24), "head")
    glare = eye(48, -42, 10.5, 11.5, "#e8452c", INK, lid=IRON, slant=(-0.85, -0.3), size=0.66)
    rig.slot("eyes", expressions(glare, [(48, -41, 8)], "#fff3da"), "head")
    outside = list(rig.slots)
    rig.slot("shell", Placed(dome()), "seat", shown=None)
    rig.part("shell_gleam", Placed(spark(0, 0, 17), (-28, -58)), (-28, -58), "seat", shown=None)

    def tuck(*shares):
        sink = m.translate("walker", [(8 * share, DOME_RISE * share) for share in shares])
        return sink + m.scale(["head", "leg*"], [1 - 0.7 * share for share in shares])

    tripods = (["leg_near0", "leg_far1", "leg_near2"], ["leg_far0", "leg_near1", "leg_far2"])
    snap = m.swing("antler_near", 9) + m.swing("antler_far", -9)
    step = m.walk(tripods, reach=8, lift=6, body="trunk", bounce=2.5) + snap + m.swing("dome", 2.2, 0.2, cycles=2)
    slide = m.swing("seat", 3, cycles=2) + m.hop("seat", 4).repeated(2) + m.scale("shell_gleam", [0, 1, 0])
    peep = m.shake("seat", 3).during(0.6, 0.8) + m.scale("shell_gleam", {0: 0, 0.2: 0, 0.28: 1, 0.38: 0, 1: 0})
    animate(rig, Shelled(outside, step, 0.32, tuck, m.stride(tripods, 35) + snap, slide, peep))
    return [rig]
