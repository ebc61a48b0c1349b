"""Carapo Trodder, a teal pill bug that rolls into a ball, and Wingtrodder, the same with dragonfly wings."""

from assetbuild.draw import blush, brush, darken, ellipse, eye, fill, glint, limb, line, linear, place, polar, solid
from assetbuild.draw import spot, turn
from assetbuild.rig import Placed
from assetbuild.rig import motion as m
from assetbuild.rig.channels import together
from content.enemies.creature import pieces
from content.enemies.shelled import SHELL_CENTRE, Shelled, animate, expressions, shelled

ARMOUR = "#27b3a8"
HEM = "#a6ecd0"
SKIN = "#f3dca4"
INK = "#0c4650"
# From tail to head: the left edge, the right edge and the height of each plate.
PLATES = [(-60, -28, 52), (-47, -12, 73), (-30, 6, 86), (-11, 24, 88), (8, 40, 79)]
LEG_PLACES = (-42, -22, -2, 18)
WING_ROOT = (6, -80)


def plate(left, right, height):
    shape = (
        f"M{right},-17Q{left + 12},-9 {left},-13C{left - 5},{-height * 0.55} {left},{6 - height} {left + 19},{-height}"
        f"Q{right + 2},{1 - height} {right + 4},{-height * 0.62}Z"
    )
    marks = fill("M-90,-26Q0,-19 70,-29V0H-90Z", HEM, 0.85) + spot(left + 9, -35, 2.8, 3.4, "#e9fbb0")
    shine = [(left + 5, -height * 0.58, 0.6), (left + 9, -height * 0.78, 2.4), (left + 17, 7 - height, 0.6)]
    return solid(shape, ARMOUR, 6, marks + brush(shine, "#e6fff6", 0.8), width=2, outline=INK)


def leg(colour):
    return solid(limb("0,-22,4.5 -1,-11,3.8 0,-4,3.4 6,-3.4,3.2"), colour, 2, width=1.6, outline=INK)


def head():
    cap = fill("M14,-50Q44,-62 78,-52V-80H14Z", darken(ARMOUR, 0.2), outline=INK, width=1.6)
    shape = "M24,-44C28,-68 62,-70 71,-47C80,-26 68,-11 48,-12C30,-12 21,-26 24,-44Z"
    smile = brush("48,-22,.6 56,-19,1.7 64,-23,.6", INK)
    return solid(shape, SKIN, 5, cap + blush(33, -25, 7, 5, "#ff9a80"), width=2.2, outline=INK) + smile


def feeler():
    return brush("0,0,2.6 2,-22,2.1 15,-33,1.7", INK) + solid(ellipse(16, -33, 5), "#ffc94a", 2, width=1.5, outline=INK)


def ball():
    """The plates fan out from the middle, so that it is seen to roll."""
    seams = ""
    for angle in range(0, 360, 60):
        seams += turn(brush("12,6,1 30,13,2.6 42,8,1", "#bdf5e6", 0.7), angle, 0, 0)
        seams += turn(line("M8,0Q28,10 46,0", INK, 2.2), angle, 0, 0) + spot(*polar(27, angle + 46), 3, 3, "#e9fbb0")
    hub = solid(ellipse(0, 0, 13), HEM, 3, width=1.8, outline=INK)
    return solid(ellipse(0, 0, 43), ARMOUR, 0, seams, outline=INK, rim=0) + hub


def ball_light():
    """Lies still while the ball turns beneath it."""
    return fill("M36,-21A42,42 0 0 1 -24,34Q32,32 36,-21Z", INK, 0.3) + glint(-17, -25, 13, 7)


def wing():
    shape = "M0,0C-14,-16 -50,-26 -72,-16C-84,-8 -74,5 -58,7C-36,10 -12,6 0,0Z"
    veins = line("M0,0Q-36,-10 -74,-8M-26,-6l-8,-10M-44,-8l-7,-11M-28,-6l-8,12M-48,-8l-8,14", "#5aa8d0", 1.4)
    pane = fill(shape, linear("#ffffff", "#bfeaff", "#f3d2ff"), 0.92, outline="#2c6a94", width=2)
    return pane + veins + spot(-64, -14, 6, 2.6, "#ffb03a")


def trodder(name, winged):
    rig = shelled(name)
    rig.bone("trunk", (0, -20), "walker")
    if winged:
        rig.part("wing_far", Placed(wing(), WING_ROOT, 62, 0.9), WING_ROOT, "trunk", shown=None)
    first = len(rig.slots)
    for side, colour, shift in (("far", "#b08a58", 9), ("near", SKIN, 0)):
        for index, x in enumerate(LEG_PLACES):
            rig.part(f"leg_{side}{index}", Placed(leg(colour), (x + shift, 0)), (x + shift, -20), "walker")
    plates = [f"plate{index}" for index in range(len(PLATES))]
    for part, measures in zip(plates, PLATES):
        rig.part(part, plate(*measures), (measures[0] + 16, -14), "trunk")
    rig.part("feeler_far", Placed(feeler(), (56, -58), 22, 0.9), (56, -58), "head")
    rig.part("feeler_near", Placed(feeler(), (43, -60)), (43, -60), "head")
    rig.part("head", head(), (32, -32), "trunk")
    gaze = eye(45, -39, 10, 12.5, "#1b7f8c", INK) + eye(66, -40, 7, 11, "#1b7f8c", INK)
    rig.slot("eyes", expressions(gaze, [(45, -38, 8), (66, -39, 6)], INK), "head")
    outside = list(rig.slots)[first:]
    if winged:
        rig.part("wing_near", Placed(wing(), WING_ROOT, 26), WING_ROOT, "trunk", shown=None)
    rig.part("shell", Placed(ball(), SHELL_CENTRE), SHELL_CENTRE, "seat", shown=None)
    rig.slot("shell_light", Placed(ball_light(), SHELL_CENTRE), "seat", shown=None)

    def legs(degrees):
        return m.stride([f"leg_{side}{index}" for index in (0, 2, 1, 3) for side in ("near", "far")], degrees)

    def tuck(*shares):
        curl = m.rotate("plate0", [-30 * share for share in shares]) + m.rotate(
            "head", [40 * share for share in shares]
        )
        curl += m.translate("head", [(-22 * share, 8 * share) for share in shares])
        return curl + m.scale("walker", [(1 - 0.2 * share, 1) for share in shares])

    ripple = together(m.bob(part, 2.2, lag=-0.16 * index) for index, part in enumerate(plates))
    feelers = m.swing("feeler_near", 12, lag=0.3) + m.swing("feeler_far", 12, lag=0.45)
    step = legs(32) + ripple + feelers + m.bob("head", 2, lag=0.2)
    peep = m.rotate("shell", {0: 0, 0.55: 0, 0.62: 14, 0.7: -12, 0.78: 7, 0.86: 0}) + m.squash("seat", 0.02, cycles=2)
    if winged:
        add_flight(rig, legs(24), feelers)
    animate(rig, Shelled(outside, step, 0.34, tuck, legs(45) + feelers, m.spin("shell"), peep))
    return rig


def add_flight(rig, paddle, feelers):
    """The game plays "fly" at 3 times its pace on the way up, and "fly2" at 1.6 times on the way down."""
    wings = ["wing_near", "wing_far"]
    lost = pieces(rig, "lost_wing", 2, place(wing(), 38, 6), (-20, -96))
    spread = m.show(wings, True)
    leap = m.scale("walker", {0: (1.15, 0.8), 0.25: (0.92, 1.1), 1: 1}) + m.rotate("figure", {0: 0, 0.3: -16, 1: -4})
    rig.animation("fly", 1.2, spread, m.stride(wings, 26).repeated(5), leap, m.rotate("leg*", 32), feelers)
    glide = m.rotate("figure", [-4, 9, 6]) + paddle.repeated(3) + m.rotate("feeler*", -24)
    rig.animation("fly2", 1.4, spread, m.stride(wings, 14).repeated(6), glide)
    flutter = m.show(lost, True) + m.burst(lost, 80, fall=50, turn=260, first_angle=-10)
    rig.overlay("head2", 0.5, flutter, m.fade_out(lost).during(0.5, 1), m.show("eyes", "out"))


def rigs():
    return [trodder("trodder", winged=False), trodder("wingtrodder", winged=True)]
