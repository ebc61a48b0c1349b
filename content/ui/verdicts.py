"""The emblems that announce the end of a stage. They have no words, so they suit every language."""

from assetbuild.draw import (
    Picture,
    brush,
    clip,
    darken,
    ellipse,
    fill,
    inset,
    leaf,
    lighten,
    line,
    linear,
    place,
    polar,
    puff,
)
from assetbuild.draw import solid, star
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.hero.portraits import face
from content.ui import panels
from content.ui.glyphs import glyph
from content.ui.palette import GOLD, GOLD_OUTLINE, LEAF, RED
from content.ui.popups import CONFETTI

RADIUS = 116
PETALS, RAINDROPS = 20, 7
SLATE = "#8490b4"


def _medal(metal, outline, sky):
    beads = "".join(
        fill(ellipse(*polar(RADIUS - 11, angle), 3.4), lighten(metal, 0.7), outline=darken(metal, 0.4), width=1)
        for angle in range(0, 360, 15)
    )
    well = ellipse(0, 0, RADIUS - 22)
    backdrop = inset(well, linear(sky, lighten(sky, 0.7)), 7, outline=outline, width=3)
    rays = clip(well, panels.sunburst(RADIUS, "#fff", 12))
    return solid(ellipse(0, 0, RADIUS), metal, 9, beads, 4, outline, 0.9) + backdrop + rays


def _laurel(colour):
    """The right half of a wreath round the medal."""
    reach, drawing = RADIUS + 22, ""
    for angle in range(-34, 80, 16):
        x, y = polar(reach, angle)
        drawing += leaf(x, y, 62, angle - 50, colour, 2.6) + leaf(x, y, 50, angle - 104, darken(colour, 0.15), 2.6)
    return drawing


def _dress(rig, leaves, medal, head, sash):
    """A wreath, a medal with Fendrel's head, and a sash, all on the bone "emblem"."""
    rig.bone("emblem", (0, 0))
    rig.part("laurel_right", Placed(_laurel(leaves)), (0, RADIUS), "emblem")
    rig.part("laurel_left", Placed(_laurel(leaves), mirrored=True), (0, RADIUS), "emblem")
    rig.slot("medal", medal, "emblem")
    rig.part("head", place(head, -2, 16, 1.15), (0, 60), "emblem")
    rig.part("sash", place(sash, -190, 66), (0, 110), "emblem")


def _sash(colour, marks):
    return panels.ribbon(380, 104, colour, 6) + place(marks, 190, 44)


def _completed():
    rig = Rig("text_mission_completed", "ui")
    rig.part("rays", Placed(Picture.centred(panels.sunburst(150), 300, 300), scale=2.8), (0, 0))
    petals = [f"petal{index}" for index in range(PETALS)]
    for index, name in enumerate(petals):
        rig.part(name, Placed(leaf(-14, 0, 30, 0, CONFETTI[index % len(CONFETTI)]), angle=index * 77), (0, 0))
    sash = _sash(RED, star(-62, 3, 20) + star(62, 3, 20) + glyph("check", 52, darken(RED, 0.7)))
    _dress(rig, LEAF, _medal(GOLD, GOLD_OUTLINE, "#48b0f0"), face(eyes="glad"), sash)
    rig.animation(
        "mission_completed",
        2.4,
        m.pop("emblem", 1.25).during(0, 0.22),
        m.pop("sash").during(0.1, 0.3),
        m.pop("rays", 1.1).during(0.04, 0.3),
        m.rotate("rays", [0, 50], m.LINEAR),
        m.rotate("laurel_right", {0: -40, 0.12: -40, 0.34: 0, 1: 0}, m.OVERSHOOT),
        m.rotate("laurel_left", {0: 40, 0.12: 40, 0.34: 0, 1: 0}, m.OVERSHOOT),
        m.swing("head", 7, cycles=3),
        m.alpha("petal*", {0: 0, 0.12: 0, 0.14: 1, 1: 1}, m.LINEAR),
        m.burst(petals[::2], 400, fall=150, turn=500).during(0.12, 1),
        m.burst(petals[1::2], 270, fall=190, turn=-400, first_angle=-72).during(0.16, 1),
        m.fade_out().during(0.9, 1),
    )
    return rig


def _rain_cloud():
    shape = puff("-104,18 -78,-22 -26,-38 36,-36 84,-14 104,20 52,34 -2,36 -56,34", 0.58)
    curls = line("M-58,6a13,13 0 1 1 16,8M30,-4a12,12 0 1 1 15,9", darken(SLATE, 0.4), 3.4, 0.6)
    return solid(shape, SLATE, 10, curls, 3.4)


def _failed():
    rig = Rig("text_mission_failed", "ui")
    sash = _sash("#6474b8", glyph("close", 48, "#282c60"))
    _dress(rig, "#c49448", _medal("#b4b8cc", "#3c3c58", "#6c74a8"), face(eyes="wince", mouth="gasp"), sash)
    rain = []
    for index in range(RAINDROPS):
        name, x = f"drop{index}", 26 * (index - RAINDROPS // 2)
        rig.part(name, Placed(brush("0,-12,1 0,0,3 0,8,5", "#58a8f0"), (x, -190)), (x, -190), "cloud")
        fall = m.move_y(name, [0, 130], m.LINEAR) + m.alpha(name, [1, 1, 0], m.LINEAR)
        rain.append(fall.repeated(5).lagged(index * 0.083))
    rig.part("cloud", place(_rain_cloud(), 0, -206), (0, -206))
    rig.animation(
        "mission_failed",
        2.4,
        m.move_y("emblem", {0: -640, 0.15: 0, 1: 0}, m.EASE_IN),
        m.hop("emblem", 34).during(0.15, 0.29),
        m.rotate("emblem", {0: 0, 0.3: 0, 0.5: 7, 1: 7}, m.OVERSHOOT),
        m.rotate("laurel_right", {0: 0, 0.3: 0, 0.7: 20, 1: 22}, m.EASE),
        m.rotate("laurel_left", {0: 0, 0.3: 0, 0.7: -24, 1: -26}, m.EASE),
        m.rotate("head", {0: 0, 0.35: 0, 0.7: 10, 1: 11}, m.EASE),
        m.pop("cloud").during(0.25, 0.42),
        m.sway("cloud", 8, cycles=2),
        *rain,
        m.fade_out().during(0.9, 1),
    )
    return rig


def rigs():
    return [_completed(), _failed()]
