"""The checkpoint: a lantern on a crooked bough, cold until Fendrel passes."""

from assetbuild.draw import (
    brush,
    contact_shadow,
    glint,
    glow,
    grass_tuft,
    leaf,
    limb,
    line,
    place,
    seeded,
    solid,
    stone,
)
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.items.sparkle import add_sparks, twinkle
from content.ui import icons
from content.ui.palette import LEAF

HOOK = (44, -236)
FLAME = (44, -180)


def _bough():
    rng = seeded("checkpoint")
    grain = brush("-38,-10,1 -34,-90,2 -37,-170,0.6", "#5a3018", 0.5) + brush(
        "-28,-60,0.6 -30,-150,1.6 -26,-215,0.5", "#5a3018", 0.4
    )
    wood = limb("-34,-6,16 -31,-80,11 -34,-170,10 -24,-238,9.5 12,-260,8 48,-244,6")
    drawing = contact_shadow(-32, 0, 56) + solid(wood, "#a06838", 5, grain, 3)
    drawing += line("M-46,-52Q-30,-56 -20,-74M-43,-104Q-30,-108 -21,-124", "#3c8428", 5)
    for x, y, length, angle in ((-21, -74, 32, -30), (-43, -104, 32, -160), (-12, -260, 38, -130), (-8, -262, 34, -60)):
        drawing += leaf(x, y, length, angle, LEAF, 2.2)
    drawing += stone(rng, -54, -9, 19, 13, "#aca4a4", 2.2) + stone(rng, -14, -7, 16, 11, "#bcb0a8", 2.2)
    return drawing + grass_tuft(-34, 0, 1.4)


def rigs():
    rig = Rig("checkpoint", "objects", scale=0.52)
    cold = icons.lantern_case("#8498b4", line("M0,30V18", "#38405c", 4) + glint(-14, -2, 9, 3, -70, 0.6))
    middle = (HOOK[0], HOOK[1] + 48)
    rig.part("halo", Placed(glow(0, 0, 60, "#ffd860", 0.9), FLAME, scale=2), FLAME, "lantern", shown=None)
    rig.slot("bough", _bough())
    looks = {"cold": cold, "lit": icons.lit_lantern()}
    rig.part("lantern", {name: place(drawing, *middle, 1.1) for name, drawing in looks.items()}, HOOK)
    sparks = add_sparks(rig, 5, FLAME, 0.8)
    rig.animation("idle", 3, m.swing("lantern", 3))
    rig.animation(
        "idle2",
        1.8,
        m.show("lantern", "lit") + m.swing("lantern", 9),
        m.show("halo", True) + m.scale("halo", [1.1, 0.92, 1.05, 0.9, 1.1]),
        twinkle(sparks, 62, rise=30),
    )
    return [rig]
