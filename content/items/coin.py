"""The amber coin, as it hangs in the air, is taken, and leaps out of a box."""

from assetbuild.draw import ellipse, line, solid
from assetbuild.rig import Rig
from assetbuild.rig import motion as m
from content.items.sparkle import add_hoop, add_sparks, ripple, scatter, twinkle
from content.ui import icons
from content.ui.palette import GOLD_OUTLINE


def _turn():
    """It swings to either side, showing its milled edge, and never so far as to be lost to sight."""
    return m.scale(["edge", "face"], [(1, 1), (0.5, 1), (1, 1)]).repeated(2) + m.sway("edge", 8) + m.sway("face", -6)


def rigs():
    rig = Rig("coin", "objects", scale=0.41)
    milling = "".join(line(f"M-46,{y}H46", "#9c540c", 3, 0.7) for y in range(-36, 37, 12))
    rig.bone("coin", (0, 0))
    rig.part("edge", solid(ellipse(0, 0, 44), "#e08c18", 0, milling, 3, GOLD_OUTLINE), (0, 0), "coin")
    rig.part("face", icons.coin(), (0, 0), "coin")
    add_hoop(rig)
    sparks = add_sparks(rig, 5, size=1.3)

    rig.animation("idle", 1.8, _turn(), m.bob("coin", 4), twinkle(sparks[:1], 40))
    rig.animation(
        "eat",
        0.36,
        m.move_y("coin", [0, -70], m.EASE_OUT) + m.scale("coin", {0: 1, 0.25: 1.25, 0.8: 0, 1: 0}, m.EASE) + _turn(),
        ripple(1.4) + scatter(sparks, 80),
    )
    peak = -230
    rig.animation(
        "eat2",
        0.55,
        m.move_y("coin", {0: -30, 0.5: peak - 40, 0.75: peak, 1: peak}, [m.EASE_OUT, m.EASE_IN, m.LINEAR]),
        m.scale("coin", {0: (0.8, 1.2), 0.55: 1.1, 0.78: 0, 1: 0}, m.EASE) + _turn().repeated(2),
        m.move_y(["hoop", *sparks], peak),
        (ripple(1.2) + scatter(sparks, 70)).during(0.6, 1),
    )
    return [rig]
