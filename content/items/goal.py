"""The goal: a banner pole, and the keep in a great hollow tree that Fendrel walks into."""

from assetbuild.draw import (
    Picture,
    box,
    brush,
    clip,
    contact_shadow,
    darken,
    ellipse,
    fill,
    flower,
    foliage,
    glint,
    glow,
)
from assetbuild.draw import grass_tuft, inset, leaf, limb, line, linear, mirrored, place, plank, polar, polygon, puff
from assetbuild.draw import ring, seeded, solid, spot, stone
from assetbuild.rig import Rig
from assetbuild.rig import motion as m
from content.items.sparkle import add_sparks, scatter, twinkle
from content.ui.palette import CREAM, GOLD, GOLD_OUTLINE, LEAF, RED, WOOD

SHEET = "ingame"

BARK, GREENS = "#a06a3c", ("#2f8c48", "#56b448", "#92d85c")
DOORWAY = "M-42,0V-88A42,46 0 0 1 42,-88V0Z"
TRUNK = "M-168,2Q-118,-14 -110,-70Q-96,-170 -104,-250Q-112,-300 -140,-340H140Q112,-300 106,-250Q100,-170 122,-84Q132,-16 178,2Z"
WINDOWS = ((-48, -186), (52, -170), (0, -286))


def _pole():
    """It stands on (0, 0)."""
    rng = seeded("pole")
    cloth = "M-4,-352Q-56,-362 -112,-346L-88,-316L-110,-284Q-56,-296 -4,-282Z"
    marks = brush("-30,-356,2 -34,-320,7 -30,-286,2", darken(RED, 0.5), 0.25) + fill(box(-16, -370, 14, 100), GOLD)
    marks += line("M-16,-347Q-56,-355 -104,-343M-16,-290Q-56,-301 -102,-291", GOLD, 2.4)
    drawing = solid(cloth, RED, 5, marks + leaf(-68, -307, 42, -42, "#ffe98e", 1.4, 0.4), 2)
    ribbon = "".join(line(f"M-8,{y}l16,-11", CREAM, 6) for y in range(-40, -270, -30))
    drawing += contact_shadow(0, 0, 38) + solid(box(-5.5, -364, 11, 356, 4), WOOD, 3, ribbon, 2)
    drawing += leaf(-3, -364, 22, -165, LEAF) + leaf(3, -364, 22, -15, LEAF)
    drawing += solid(ellipse(0, -374, 11), GOLD, 3, width=2, outline=GOLD_OUTLINE, over=glint(-4, -378, 4, 2))
    drawing += solid(polygon("-19,0 -14,-26 14,-26 19,0", 5), "#b4aca8", 4, width=2)
    return drawing + stone(rng, -21, -6, 11, 7, "#c4b8ac", 1.6) + grass_tuft(17, -1, 0.9)


def frames():
    # The game hangs the middle of the picture's lower edge 40 px left of the pole.
    return {"endpoint_pole": Picture(_pole(), -120, -390, 160, 390)}


def _window(x, y, pane):
    arch = "M-13,17V-4A13,14 0 0 1 13,-4V17Z"
    drawing = place(solid(arch, "#d0985c", 2, width=1.4), scale=1.35) + inset(arch, pane, 3, outline="#46200f")
    return place(
        drawing + line("M0,-17V17M-13,1H13", "#5a3018", 2.4) + solid(box(-21, 18, 42, 7, 3), WOOD, 2, width=1.6), x, y
    )


def _bark(rng):
    streaks = ""
    for x in range(-112, 125, 15):
        for top in (-340, -230, -120):
            start, length = top + rng.uniform(-25, 25), rng.uniform(70, 125)
            flare = 1.22 if top > -150 else 1
            spine = [
                (x, start, 0.4),
                (x + rng.uniform(-4, 4), start + length / 2, rng.uniform(1.4, 3)),
                (x * flare, start + length, 0.4),
            ]
            streaks += brush(spine, rng.choice(("#5a3018", "#5a3018", "#dca468")), 0.4)
    return streaks + fill(box(-150, -345, 300, 80), linear(("#2c1a20", 0.7), ("#2c1a20", 0)))


def _balcony(rng):
    posts = "".join(solid(box(x - 10, -266, 20, 26, 4), "#cc9050", 3, width=1.8) for x in range(-114, 115, 38))
    struts = mirrored(solid(limb("-116,-228,5 -98,-200,5"), WOOD, 2, width=1.8))
    flags = "".join(
        solid(polygon([(x - 10, -226), (x + 10, -226), (x, -207)], 2), (RED, GOLD, "#38a4e4")[index % 3], 2, width=1.3)
        for index, x in enumerate(range(-84, 85, 24))
    )
    return struts + flags + posts + plank(rng, -130, -246, 260, 22, 7, "#c0844a", 4)


def _trunk():
    rng = seeded("keep")
    drawing = contact_shadow(4, 0, 190, 12) + solid(TRUNK, BARK, 20, _bark(rng), 2.6) + _balcony(rng)
    drawing += "".join(_window(x, y, "#44385c") for x, y in WINDOWS)
    drawing += inset(DOORWAY, linear("#4a2418", "#b86424", "#ffc860"), 9, "#1c0c10") + glow(8, -26, 34, "#fff0a8")
    arch = [(-51, -13, 0), (-51, -40, 0), (-51, -67, 0), (51, -13, 0), (51, -40, 0), (51, -67, 0)]
    arch += [(*polar(52, angle, 0, -90), angle) for angle in range(-174, 0, 28)]
    for x, y, angle in arch:
        block = solid(box(-10, -13, 20, 26, 6), rng.choice(("#c4bcb4", "#b0a8a8", "#d0c4b4")), 3, width=1.7)
        drawing += place(block, x, y, rotate=angle)
    drawing += stone(rng, -126, -8, 16, 10, "#b4aca8", 1.7) + stone(rng, 138, -6, 13, 8, "#c4b8ac", 1.7)
    drawing += "".join(
        leaf(92 + 7 * (step % 2), -30 - step * 15, 19, -150 + 120 * (step % 2), LEAF, 1.3) for step in range(9)
    )
    drawing += "".join(grass_tuft(x, 0, 1.1) for x in (-160, -88, 76, 166))
    return drawing + flower(-100, -10, 8, "#fff") + flower(108, -9, 8, "#ff9cc4")


def _crown():
    rng = seeded("crown")
    drawing = ""
    for x, y, radius_x, radius_y in ((0, -412, 96, 48), (-116, -366, 70, 42), (118, -368, 70, 42), (0, -362, 88, 36)):
        shape = puff(ring(rng, x, y, radius_x, radius_y, 12))
        marks = foliage(rng, x, y - 4, radius_x * 1.05, radius_y * 1.05, GREENS)
        for _ in range(9):
            at = polar(rng.uniform(10, radius_y), rng.uniform(0, 360))
            marks += leaf(x + at[0] * 1.7, y + at[1], 13, rng.uniform(20, 150), "#a8e070", 0)
        drawing += solid(shape, GREENS[0], 8, marks, 2.4)
    return drawing


def _door():
    boards = "".join(line(f"M{x},-136V0", "#14504c", 2, 0.6) for x in (-21, 0, 21))
    straps = "".join(solid(box(-44, y, 58, 9, 4), GOLD, 2, width=1.3, outline=GOLD_OUTLINE) for y in (-92, -32))
    handle = (
        line(ellipse(26, -56, 7), GOLD_OUTLINE, 5) + line(ellipse(26, -56, 7), GOLD, 2.6) + spot(26, -63, 4, 4, GOLD)
    )
    return solid(DOORWAY, "#2c9a94", 7, boards + straps + handle, 1.6)


def rigs():
    """The game shows it twice: whole behind Fendrel, and the wall right of the door in front, to hide him."""
    rig = Rig("castle", "objects", page="keep")
    rig.slot("trunk", _trunk(), shown=None)
    rig.slot("lights", "".join(glow(x, y, 40, "#ffd860") + _window(x, y, "#ffe070") for x, y in WINDOWS), shown=None)
    rig.part("door", _door(), (-42, 0), shown=None)
    rig.slot("mast", solid(box(-3, -520, 6, 80, 3), WOOD, 2, width=1.8), shown=None)
    rig.part("pennant", solid("M3,-518Q30,-522 62,-502Q30,-498 3,-484Z", RED, 4, width=2), (3, -502), shown=None)
    rig.part("crown", _crown(), (0, -330), shown=None)
    rig.slot("wall", clip(box(42, -138, 140, 140), _trunk()), shown=None)
    sparks = add_sparks(rig, 10, (0, -330), 0.8)

    breeze = m.swing("crown", 0.7) + m.swing("pennant", 6, cycles=3) + m.squash("pennant", 0.08, 0.25, 3)
    back = m.show(["trunk", "door", "mast", "pennant", "crown"], True)
    lit, ajar = m.show("lights", True), (0.16, 1)
    rig.animation("back_idle", 3, back, breeze)
    rig.animation(
        "back_open", 0.5, back, lit, m.fade_in("lights"), m.scale("door", [1, ajar], m.EASE), m.squash("crown", 0.03)
    )
    rig.animation("back_idle2", 3, back, lit, breeze, m.scale("door", [ajar, ajar]))
    front = m.show("wall", True)
    rig.animation("front_idle", 1)
    rig.animation("front_open", 0.5, front, scatter(sparks, 220))
    rig.animation("front_idle2", 1.6, front, twinkle(sparks, 130, rise=30))
    return [rig]
