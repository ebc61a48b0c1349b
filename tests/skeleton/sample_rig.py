"""A rig that uses every feature of the formats. The asset build writes it in both, for the runtime's tests."""

from assetbuild.draw import Picture
from assetbuild.rig import OWN_ATLAS, Placed, Rig
from assetbuild.rig import motion as m


def block(left, top, width, height, colour):
    drawing = f'<rect x="{left}" y="{top}" width="{width}" height="{height}" fill="{colour}"/>'
    return Picture(drawing, left, top, width, height)


def rigs():
    rig = Rig("test_rig", "ingame", origin=(50, 100), atlas=OWN_ATLAS)
    rig.part("arm", block(60, 66, 30, 8, "#00ff00"), pivot=(60, 70), parent="body")
    rig.part("body", block(40, 60, 20, 40, "#ff0000"), pivot=(50, 90))
    rig.slot("eye", {"open": block(52, 64, 4, 4, "#ffffff"), "shut": None}, "body")
    rig.slot("spark", Placed(block(0, 0, 4, 2, "#ffffff"), (50, 60), 90, 2, mirrored=True), "body", additive=True)
    rig.box("body_box", 40, 60, 20, 40, "body")
    rig.skin("tall", {"body": block(40, 40, 20, 60, "#0000ff")})

    rig.animation("idle", 1)
    rig.animation("move", 0.7, m.walk(["arm"], 9, 6, "body", 3, 20), m.squash("body", 0.1, 0.2), m.blink("eye"))
    rig.animation(
        "attack",
        1,
        m.rotate("arm", [0, 90], m.LINEAR),
        m.move_x("body", [0, 10], m.EASE_IN) + m.move_x("body", {0: 0, 0.5: 100}, m.STEPPED),
        m.event("begin", 0) + m.event("hit", 0.5) + m.event("end", 1),
    )
    rig.animation("die", 0.5, m.pop("body").during(0, 0.5), m.colour("body", ["#ffffff", "#204080"]), m.fade_out())
    rig.overlay("wave", 0.5, m.rotate("arm", -90), m.show("eye", "shut"))
    rig.overlay("tint", 0.5, m.dark("*", "#0000ff"))
    return [rig]
