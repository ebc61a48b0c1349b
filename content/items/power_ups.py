"""What comes out of a crate: the chanterelle, the glowcap, the lotus and the firefly star."""

from assetbuild.draw import brush, ellipse, glow, line, solid, spot
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.items.sparkle import SUNLIGHT, add_hoop, add_sparks, ripple, scatter, twinkle
from content.ui import icons

SCALE = 0.48
FEET = (0, 46)  # the icons are drawn about their middles


def _power_up(name):
    rig = Rig(name, "objects", origin=FEET, scale=SCALE)
    rig.bone("body", FEET)
    return rig


def _add_growing(rig, *motions):
    """It squeezes up out of the crate, which hides it at first, and plumps out."""
    rise = m.move_y("body", {0: 96, 0.65: -22, 0.85: 0, 1: 0}, [m.EASE_OUT, m.EASE_IN, m.LINEAR])
    shape = m.scale("body", {0: (0.6, 0.8), 0.45: (0.8, 1.15), 0.68: (1.08, 0.98), 0.86: (1.14, 0.84), 1: 1})
    rig.animation("grow", 0.55, rise, shape, *motions)


def mushroom(name, drawing, spark_count):
    """It has no legs, so it hops along on its stem."""
    rig = _power_up(name)
    rig.slot("mushroom", drawing, "body")
    sparks = add_sparks(rig, spark_count, size=0.7)
    hop = m.move_y("body", {0: 0, 0.15: 0, 0.55: -15, 0.95: 0, 1: 0}, [m.LINEAR, m.EASE_OUT, m.EASE_IN, m.LINEAR])
    hop += m.scale("body", {0: (1.1, 0.86), 0.3: (0.94, 1.06), 0.7: 1, 1: (1.1, 0.86)}) + m.swing("body", 7, lag=0.2)
    rig.animation("idle", 0.84, hop.repeated(2), twinkle(sparks, 48, rise=22))
    _add_growing(rig)
    return rig


def _petal(length, colour):
    """It points up from (0, 0)."""
    shape = f"M0,0C-26,{-length * 0.25} -20,{-length * 0.72} 0,{-length}C20,{-length * 0.72} 26,{-length * 0.25} 0,0Z"
    marks = glow(0, 0, length * 0.8, "#fff", 1) + brush([(0, -10, 1.6), (0, -length * 0.75, 0.4)], "#d84888", 0.5)
    return solid(shape, colour, 4, marks, 2.4, "#98245c")


def lotus():
    rig = _power_up("lotus")
    heart = (0, 28)
    veins = line("M0,35L-38,33M0,35L-24,44M0,35L26,44M0,35L40,33", "#a4e070", 2, 0.7)
    rig.part("halo", glow(0, -8, 58, "#ffd0e4"), (0, -8), "body")
    rig.slot("pad", solid(ellipse(0, 35, 46, 10), "#48b048", 4, veins, 2.6), "body")
    rig.bone("bloom", heart, "body")
    angles = {}

    def add_petals(length, colour, *fan):
        for angle in fan:
            name = f"petal{len(angles)}"
            angles[name] = angle
            rig.part(name, Placed(_petal(length, colour), heart, angle), heart, "bloom")

    add_petals(72, "#f45c9c", -26, 26, 0)
    add_petals(60, "#fa74ac", -52, 52)
    seeds = "".join(spot(x, y, 2.4, 2.4, "#c87410") for x, y in ((-7, -13), (0, -17), (7, -13)))
    rig.slot("pod", solid(ellipse(0, -8, 15, 15), "#ffd840", 3, seeds, 2), "bloom")
    add_petals(52, "#ff94c0", -78, 78)
    add_petals(42, "#ffb4d4", -32, 32)
    sparks = add_sparks(rig, 3, (0, -14), 0.7)

    breath = [m.swing(name, angle * 0.1) for name, angle in angles.items()]
    rig.animation(
        "idle", 1.8, breath, m.swing("bloom", 3, lag=0.25), m.alpha("halo", [0.6, 1, 0.6]), twinkle(sparks, 40, rise=22)
    )
    opening = [m.rotate(name, [-angle * 0.85, 0], m.OVERSHOOT).during(0.45, 1) for name, angle in angles.items()]
    _add_growing(rig, opening, m.fade_in("halo"))
    return rig


def firefly():
    rig = _power_up("firefly_star")
    rig.bone("flier", (0, 6), "body")
    rig.part("halo", glow(0, 6, 70, "#fff2a0"), (0, 6), "flier")
    rig.part("wing_left", icons.firefly_wing(), (-8, -8), "flier")
    rig.part("wing_right", Placed(icons.firefly_wing(), mirrored=True), (8, -8), "flier")
    rig.slot("star", icons.firefly_body(), "flier")
    sparks = add_sparks(rig, 4, size=0.8)
    wings = m.swing("wing_left", 20, cycles=6) + m.swing("wing_right", -20, cycles=6)
    pulse = m.scale("halo", [0.85, 1.15, 0.85]).repeated(2)
    rig.animation("idle", 0.8, wings, pulse, m.swing("flier", 9), twinkle(sparks, 56, rise=-26))
    _add_growing(rig, wings, m.fade_in("halo"))
    return rig


def swarm():
    """The star breaks into fireflies, which whirl outwards from Fendrel."""
    rig = Rig("effect_collect_star", "objects", scale=SCALE)
    middle = (0, -70)
    rig.part("flash", glow(*middle, 90, SUNLIGHT, 1), middle)
    add_hoop(rig, middle)
    rig.bone("whirl", middle)
    sparks = add_sparks(rig, 12, middle, 1.5, "whirl")
    rig.animation(
        "effect_collect_star",
        0.7,
        m.scale("flash", [0.6, 2.2], m.EASE_OUT) + m.fade_out("flash") + ripple(3.6),
        m.rotate("whirl", [0, 200], m.EASE_OUT) + m.move_y("whirl", [0, -50], m.EASE_IN),
        scatter(sparks[:7], 200) + scatter(sparks[7:], 120),
    )
    return rig


def rigs():
    mushrooms = [mushroom("mushroom", icons.chanterelle(), 1), mushroom("glowcap", icons.glowcap(), 3)]
    return [*mushrooms, lotus(), firefly(), swarm()]
