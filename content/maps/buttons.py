"""What is pressed on the stage map and in its popup."""

from assetbuild.draw import Picture, box, clip, contact_shadow, ellipse, fill, glint, glow, line, place, polygon, solid
from assetbuild.draw import spark
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.ui.controls import round_face
from content.ui.glyphs import glyph
from content.ui.icons import icon, icon_picture
from content.ui.palette import CREAM, GOLD, GOLD_OUTLINE, GREEN, RED

SHEET = "stage_map"

LOCK_SIZE, LOCK_SCALE = 68, 0.65  # the button shows the lock at this scale
SPARKS = [f"spark{index}" for index in range(8)]


def _stage():
    shadow = contact_shadow(0, 28, 38, 12)
    return Picture.centred(shadow + place(round_face(38, RED), 0, -2), 76, 80)


def _arrow():
    shape = polygon("-40,0 8,-48 8,-22 36,-22 36,22 8,22 8,48", 9)
    stitches = line(polygon("-27,0 0,-28 0,-13 27,-13 27,13 0,13 0,28", 4), CREAM, 2, 0.7, "5 6")
    face = solid(shape, GOLD, 7, stitches, 3.4, GOLD_OUTLINE, 0.9, glint(-9, -19, 9, 3, -45))
    return Picture.centred(place(fill(shape, GOLD_OUTLINE, outline=GOLD_OUTLINE, width=7), 0, 4) + face, 88, 108)


def _buy():
    return Picture.centred(round_face(35, GREEN, glyph("plus", 30, "#17500c")), 88, 88)


def frames():
    return {
        "selectstage_btn_stage": _stage(),
        "selectstage_btn_arrow": _arrow(),
        "selectstage_ic_lock": icon_picture("lock", LOCK_SIZE),
        "stage_ic_star": icon_picture("star", 72),
        "stage_btn_buy_item": _buy(),
    }


def rigs():
    """The lock rattles, and flies apart in a flash."""
    rig = Rig("btn_stage_unlock", "ui")
    lock = icon("lock", LOCK_SIZE * LOCK_SCALE)
    rig.bone("lock", (0, 0))
    rig.part("flash", glow(0, 0, 70, "#fff0a0", 1), (0, 0), alpha=0, additive=True)
    for name, left in (("right", 0), ("left", -40)):
        rig.part(name, clip(box(left, -40, 40, 80), lock), (0, 0), "lock")
    for name in SPARKS:
        rig.part(name, Placed(spark(0, 0, 10, "#fff6c0") + fill(ellipse(0, 0, 2), "#fff")), (0, 0), alpha=0)
    rig.animation(
        "unlock",
        0.9,
        m.shake("lock", 4, 5).during(0, 0.45),
        m.scale("lock", {0: 1, 0.45: 1.35, 1: 1.35}),
        m.burst(["right", "left"], 40, fall=36, turn=70, first_angle=0).during(0.45, 1),
        m.fade_out(["right", "left"]).during(0.7, 1),
        m.burst(SPARKS, 64, turn=120).during(0.45, 1),
        m.alpha(["flash", *SPARKS], {0: 0, 0.4: 0, 0.5: 1, 1: 0}, m.LINEAR),
    )
    return [rig]
