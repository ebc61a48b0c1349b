"""Snapvine and Shooter, the pitcher plants that live in hollow stumps, and what the Shooter spits."""

from dataclasses import dataclass

from assetbuild.draw import brush, closed_eye, crossed_eye, darken, ellipse, eye, fill, glow, leaf, limb, line, linear
from assetbuild.draw import place, solid, spark, spot
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.enemies.creature import CREAM, creature, pieces, scatter

HINGE = (-32, -112)
LEAVES = ["leaf_back", "leaf_front"]
HIDDEN = 178  # how far it sinks: wholly into the lowest stump, and not out of the bottom of it
PEEKING = 112
EMBER = "#ffb02e"


@dataclass(frozen=True)
class Palette:
    skin: str
    lip: str
    vein: str
    ink: str
    iris: str


LIME = Palette("#a6d938", "#f2683c", "#b5482e", "#2c5a18", "#e8452c")
MAGENTA = Palette("#e052b0", "#ffc53a", "#7a1f74", "#561048", "#3fae4a")


def pitcher(palette, girth):
    left, right = -32 - girth, 34 + girth
    shape = (
        f"M-10,6C-14,-6 {left},-14 {left},-46C{left},-72 -20,-80 -27,-106L37,-100"
        f"C24,-78 {right},-70 {right},-44C{right},-14 14,-6 10,6Z"
    )
    marks = fill("M-60,-110H60V-56H-60Z", linear((palette.lip, 0.85), (palette.lip, 0)))
    veins = "M-12,-100C-8,-72 -30,-50 -10,-10M5,-98C6,-70 2,-40 1,-4M21,-96C14,-70 32,-46 12,-8"
    marks += line(veins + "M-15,-68l-10,-5M4,-62l8,-8M3,-46l-9,-8M22,-48l9,-7M-18,-40l-10,-6", palette.vein, 1.5, 0.6)
    marks += brush([(left + 11, -62, 0.8), (left + 7, -47, 3), (left + 10, -32, 0.8)], "#fff", 0.6)
    ribs = "".join(line(f"M{x * 0.7},0L{x * 1.1},15", darken(palette.lip, 0.5), 1.1, 0.6) for x in range(-35, 36, 7))
    lip = solid(ellipse(0, 0, 41, 13), palette.lip, 3, ribs + spot(0, -3, 32, 6.5, "#5a1030"))
    return solid(shape, palette.skin, 10, marks, outline=palette.ink) + place(lip, 6, -102, rotate=6)


def fang(x, length, ink):
    shape = f"M{x - 7},0Q{x - 4},{length * 0.7} {x + 1},{length}Q{x + 7},{length * 0.6} {x + 7},0Z"
    return solid(shape, CREAM, 2, width=1.3, outline=ink)


def lid(palette, thorns):
    """Round its hinge. The thorns on top say that it is no place to land."""
    teeth = "".join(fang(x, length, palette.ink) for x, length in ((30, 14), (46, 18), (62, 19), (77, 16)))
    crest = "".join(place(fang(0, -length, palette.ink), x, y, rotate=lean) for x, y, length, lean in thorns)
    marks = fill("M-6,-2Q50,-8 98,-8V10H-6Z", palette.lip)
    marks += "".join(spot(x, y, r, r * 0.7, darken(palette.skin, 0.35)) for x, y, r in ((68, -19, 4), (12, -15, 4)))
    shape = "M-4,4C-10,-28 22,-44 52,-35C70,-29 82,-16 93,-16C90,2 76,5 60,4C40,2 14,2 -4,4Z"
    return teeth + crest + solid(shape, palette.skin, 6, marks, outline=palette.ink)


def eyes(palette):
    glare = eye(40, -20, 13, 12.5, palette.iris, palette.ink, darken(palette.skin, 0.2), (-0.85, -0.15), 0.62)
    brow = brush("23,-35,1 39,-32,3.4 56,-22,1.4", palette.ink)
    looks = {
        "open": glare + brow,
        "shut": closed_eye(40, -18, 11, palette.ink) + brow,
        "out": crossed_eye(40, -19, 9, palette.ink),
    }
    return {name: place(look, *HINGE) for name, look in looks.items()}


def plant(name, palette, girth, thorns):
    """What the two share. At rest the lid is shut."""
    rig = creature(name, 0)
    tendril = line("M-18,-20C-50,-30 -62,-60 -48,-68C-37,-71 -34,-58 -44,-57", "#3f7f26", 3.2)
    rig.part("tendril", tendril, (-18, -20), "pitcher")
    rig.part("leaf_back", leaf(-6, 0, 52, -152, "#5fae38", 2.4), (-6, 0), "figure")
    rig.part("leaf_front", leaf(6, 0, 50, -26, "#5fae38", 2.4), (6, 0), "figure")
    rig.part("gullet", fill("M-28,-104L-30,-122L14,-120L12,-102Z", "#6a1834"), HINGE, "pitcher")
    rig.part("pitcher", pitcher(palette, girth), (0, 0), "figure")
    tongue = solid(limb("0,-105,5 20,-110,6 38,-110,4.5 50,-118,1.6"), "#ff8aa0", 2, width=1.4)
    rig.part("tongue", tongue, (0, -105), "pitcher", shown=None)
    rig.part("lid", place(lid(palette, thorns), *HINGE), HINGE, "pitcher")
    rig.slot("eye", eyes(palette), "lid")
    scraps = pieces(rig, "scrap", 6, leaf(-11, 0, 22, 0, palette.skin, 1.6), (0, -70))
    rig.animation(
        "die",
        0.7,
        m.show("eye", "out") + m.show("tongue", True),
        m.rotate("lid", {0: -20, 0.15: -70, 0.6: -35}),
        m.scale("pitcher", {0: (1.25, 0.85), 0.15: (0.85, 1.15), 0.55: (0.9, 0.7), 1: (0.6, 0.25)}),
        m.rotate("pitcher", {0: 0, 0.15: -14, 0.7: 48, 1: 56}),
        m.colour(["pitcher", "lid", *LEAVES], {0: "#ffffff", 0.6: "#b08858"}),
        scatter(scraps, 90, fall=50, turn=200),
        m.fade_out().during(0.7, 1),
    )
    return rig


def rustle(cycles=1):
    return m.stride(LEAVES, 7).repeated(cycles) + m.swing("tendril", 10, lag=0.2, cycles=cycles)


def fold(keys):
    """Draws the leaves in, so that it fits the stump: 1 is folded and 0 spread."""
    return m.rotate("leaf_back", keys).scaled(50) + m.rotate("leaf_front", keys).scaled(-50)


def snapvine():
    rig = plant("snapvine", LIME, 0, [(12, -25, 17, -40), (31, -34, 21, -10), (52, -31, 17, 22)])
    rig.bone("reach", (0, 0))
    rig.box("body_box", -40, -152, 80, 152, "reach")

    bite = m.rotate("lid", {0: 0, 0.45: -44, 0.68: -50, 0.8: 5, 1: 0}) + m.show("tongue", {0.12: True, 0.76: None})
    bite += m.rotate("pitcher", {0: 0, 0.6: -9, 0.8: 9, 1: 0}) + m.swing("tongue", 12, cycles=2)
    bite += m.scale("pitcher", {0: 1, 0.6: (0.95, 1.05), 0.82: (1.1, 0.92), 1: 1})
    rig.animation("attack", 0.53, bite, rustle())
    # It peers over the rim, harmless, before it springs.
    rig.animation(
        "active",
        1.0,
        m.move_y("figure", {0: HIDDEN, 0.16: PEEKING, 0.56: PEEKING, 0.66: PEEKING + 22, 0.88: -10, 1: 0}),
        m.move_y("reach", {0: HIDDEN, 0.68: HIDDEN, 0.9: 0}),
        m.shake("pitcher", 4, cycles=3).during(0.16, 0.56),
        m.scale("pitcher", {0.66: 1, 0.8: (0.86, 1.1), 0.92: (1.08, 0.94), 1: 1}),
        m.rotate("lid", {0.68: 0, 0.86: -36, 1: 0}),
        m.blink("eye", at=0.36),
        fold({0: 1, 0.82: 1, 1: 0}),
    )
    rig.animation(
        "deactive",
        0.55,
        m.move_y("figure", {0: 0, 0.2: -8, 1: HIDDEN}),
        m.move_y("reach", {0.15: 0, 0.9: HIDDEN}),
        m.scale("pitcher", {0: 1, 0.4: (0.88, 1.06), 1: 1}),
        m.show("eye", {0.3: "shut"}),
        fold({0: 0, 0.35: 1}),
    )
    return rig


def flame_ball(radius):
    core = spot(-radius * 0.1, -radius * 0.1, radius * 0.6, radius * 0.6, "#fff6c0")
    return solid(ellipse(0, 0, radius), EMBER, 4, core, width=1.8, outline="#a82c1a")


def shooter():
    thorns = [(4, -16, 22, -66), (16, -28, 30, -36), (34, -34, 30, -6), (53, -30, 21, 24)]
    rig = plant("shooter", MAGENTA, 9, thorns)
    rig.slot("ember", glow(2, -46, 46, "#ffd84a", 0.95), "pitcher", alpha=0, additive=True)
    rig.part("flash", Placed(glow(0, 0, 44, EMBER, 0.8) + spark(0, 0, 34), (100, -100)), (100, -100), shown=None)

    breath = m.squash("pitcher", 0.035) + m.swing("pitcher", 3, lag=0.2) + m.rotate("lid", [-8, -20, -8])
    rig.animation("idle", 1.8, breath, rustle(), m.blink("eye"), m.alpha("ember", [0.1, 0.35, 0.1]))
    rig.animation(
        "shoot",
        1.1,
        m.rotate("pitcher", {0: 0, 0.5: -20, 0.58: -20, 0.66: 42, 0.76: 36, 1: 0}),
        m.scale("pitcher", {0: 1, 0.5: (1.32, 0.86), 0.58: (1.36, 0.84), 0.66: (0.82, 1.2), 0.8: 1}),
        m.rotate("lid", {0: -8, 0.15: 3, 0.58: 3, 0.65: -72, 0.8: -56, 1: -8}),
        m.alpha("ember", {0: 0.1, 0.5: 1, 0.62: 1, 0.7: 0.1}),
        m.show("eye", {0.3: "shut", 0.6: "open"}),
        m.show("flash", {0.65: True, 0.82: None}) + m.scale("flash", {0.65: 0.5, 0.7: 1.1, 0.82: 0.2}),
        rustle(3),
        m.event("hit", 0.66),
    )
    return rig


def spit():
    rig = Rig("shooter_spit", "enemies", scale=0.5)
    licks = "".join(
        place(fill("M-11,-16Q-10,-32 8,-37Q3,-27 13,-14Z", "#f2582c"), 0, 0, rotate=a) for a in range(0, 360, 72)
    )
    rig.part("glow", glow(0, 0, 48, EMBER, 0.55), (0, 0))
    rig.part("licks", licks, (0, 0))
    rig.part("ball", flame_ball(20), (0, 0))
    rig.animation("idle", 0.5, m.spin("licks", -1), m.squash("ball", 0.08, cycles=2), m.scale("glow", [1, 1.2, 1]))
    return rig


def rigs():
    return [snapvine(), shooter(), spit()]
