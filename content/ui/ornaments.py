"""Small skeletons that sit on buttons and lists: the achievement star and the two ways to continue."""

from assetbuild.draw import glow, place, spark
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.ui.icons import icon

STAR_SIZE = 42
STAR_DENSITY = 3  # the result popup shows it half as large again
STAR_SPARKS = 6
# Where the icons stand, from the points at which the continue popups put their skeletons on buttons 480 wide.
LIFE_AT, VIDEO_AT = (33, 8), (-180, -1)


def _stage_star():
    rig = Rig("stage_star", "ui", density=STAR_DENSITY)
    rig.part("socket", icon("star_empty", STAR_SIZE - 2), (0, 0))
    rig.part("flash", glow(0, 0, 34, "#ffe890", 1), (0, 0), alpha=0)
    rig.part("star", icon("star", STAR_SIZE), (0, 0), shown=None)
    for index in range(STAR_SPARKS):
        rig.part(f"spark{index}", Placed(spark(0, 0, 6, "#fff4b0")), (0, 0), alpha=0)

    landing = 0.4
    rig.animation("empty_idle", 0.1)
    rig.animation("empty_appear", 0.3, m.pop("socket"))
    rig.animation("active_idle", 0.1, m.show("star", True))
    rig.animation(
        "active_appear",
        0.8,
        m.show("star", True),
        m.alpha("star", {0: 0, 0.15: 1, 1: 1}, m.LINEAR),
        m.scale("star", {0: 3, landing: 0.85, 0.58: 1.15, 0.8: 1, 1: 1}, m.EASE),
        m.rotate("star", {0: -100, landing: 0, 1: 0}, m.EASE),
        m.alpha(["flash", "spark*"], {0: 0, landing - 0.02: 0, landing + 0.05: 1, 1: 0}, m.LINEAR),
        m.burst([f"spark{index}" for index in range(STAR_SPARKS)], 38, turn=90).during(landing, 1),
    )
    return rig


def _beckoning(name, picture, at):
    """An icon that bounces and twinkles to catch the eye."""
    x, y = at
    rig = Rig(name, "ui")
    rig.part("icon", place(picture, x, y), (x, y + 26))
    rig.part("twinkle", spark(x + 27, y - 26, 11), (x + 27, y - 26))
    rig.animation(
        "animation",
        1.6,
        m.hop("icon", 7).during(0.1, 0.35),
        m.scale("icon", {0: 1, 0.08: (1.1, 0.9), 0.18: (0.95, 1.06), 0.37: (1.08, 0.92), 0.5: 1, 1: 1}, m.EASE),
        m.scale("twinkle", {0: 0, 0.4: 0, 0.6: 1, 0.8: 0, 1: 0}, m.EASE),
    )
    return rig


def rigs():
    return [
        _stage_star(),
        _beckoning("ic_life", icon("life", 68), LIFE_AT),
        _beckoning("button_watch_ads", icon("video", 64), VIDEO_AT),
    ]
