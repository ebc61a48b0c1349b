"""The skeletons of what Grokkar throws. Each shares a page with the outfit that throws it."""

from assetbuild.draw import glow, place, polygon, solid, spark
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.boss import missiles
from content.enemies import beetle
from content.enemies.creature import SCALE, dust, pieces, scatter

BURST_SECONDS = 0.4
URCHIN_SHOT_SECONDS = 3  # its "attackTime": it swells just before each shot
SNAKE_LINKS = ((-52, -11, 10), (-34, -14, 13), (-12, -16, 15), (11, -17, 16), (26, -36, 14))  # x, y, radius


def missile(weapon, drawing, suffix=""):
    rig = Rig(f"boss_weapon{weapon}{suffix}", "enemies", scale=SCALE, page=f"boss{weapon}")
    rig.part("body", drawing, (0, 0))
    return rig


def breaks(rig, animation, colour, at=(0, 0), reach=80):
    """Adds its last animation, in which it flies to chips of a colour."""
    whole = list(rig.slots)
    clouds = pieces(rig, "cloud", 4, dust("#fffbe8", "#c8ac80", 18), at)
    chips = pieces(rig, "chip", 6, solid(polygon("-11,-5 2,-11 12,2 -3,10", 2), colour, 2, width=1.8), at)
    vanish = m.scale("body", {0: 1, 0.15: 1.25}) + m.show(whole, {0.15: None})
    flight = scatter(clouds, reach / 2, first_angle=-45) + scatter(chips, reach, fall=40, turn=260)
    rig.animation(animation, BURST_SECONDS, vanish, flight)
    return rig


def plain(weapon, drawing, flight, end, colour, suffix="", reach=80):
    """One that the game itself turns, so that it only has to pulse."""
    rig = missile(weapon, drawing, suffix)
    rig.animation(flight, 0.4, m.squash("body", 0.04))
    return breaks(rig, end, colour, reach=reach)


def shell():
    rig = beetle.rigs()[0].variant("boss_weapon2")
    tucked = m.show([slot for slot in rig.slots if slot != "shell"], None) + m.show("shell", True)
    rig.animation("deactive2", 0.42, tucked, m.spin("figure"))
    return rig


def quill():
    rig = plain(3, missiles.quill(missiles.QUILL_COLOURS[0]), "stone", "explode", "#fff3da", reach=50)
    for number, colour in enumerate(missiles.QUILL_COLOURS, 1):
        rig.skin(f"boss_weapon3_{number}", {"body": missiles.quill(colour)})
    return rig


def sack():
    rig = Rig("boss_weapon4", "enemies", scale=SCALE, page="boss4")
    for name, side in (("wing_left", -1), ("wing_right", 1)):
        root = (24 * side, -8)
        rig.part(name, Placed(missiles.bat_wing(), root, mirrored=side > 0), root, "body")
    rig.part("body", missiles.sack(), (0, 0))
    flap = m.swing("wing_left", 32) + m.swing("wing_right", -32)
    rig.animation("bag", 0.36, flap, m.bob("body", 4, lag=0.4), m.squash("body", 0.05, lag=0.2))
    return breaks(rig, "dead", "#d8b078")


def flake():
    rig = missile(4, missiles.flake(), "_flake")
    rig.animation("paper", 0.9, m.swing("body", 28), m.squash("body", 0.12, cycles=2))
    return breaks(rig, "dead", missiles.FLAKE, reach=40)


def stalactite():
    rig = missile(5, missiles.stalactite(), "_spike")
    rig.animation("ice", 0.14, m.swing("body", 2.5))
    return breaks(rig, "ice_explode", missiles.LAVA, at=(0, 70))


def urchin():
    rig = missile(8, missiles.urchin())
    rig.part("charge", glow(0, 0, 56, "#ff6c9c", 0.9) + spark(0, 0, 26), (0, 0), alpha=0)
    swell = m.scale("body", {0: 0.8, 0.08: 1, 0.7: 1, 0.96: 1.3, 1: 0.8}, m.EASE) + m.alpha(
        "charge", {0.7: 0, 0.97: 1, 1: 0}
    )
    rig.animation("idle", 1)
    rig.animation("spiked_ball", URCHIN_SHOT_SECONDS, swell, m.swing("body", 7, cycles=6).during(0.7, 1))
    return rig


def snake():
    """Unlike the rest it stands on its origin."""
    rig = Rig("boss_weapon9", "enemies", scale=SCALE, page="boss9")
    rig.bone("figure", (0, -26))
    for index, (x, y, radius) in enumerate(SNAKE_LINKS):
        rig.part(f"link{index}", place(missiles.snake_link(radius), x, y), (x, y), "figure")
    rig.part("tongue", place(missiles.tongue(), 52, -48), (52, -48), "head")
    rig.part("head", place(missiles.snake_head(), 28, -56), (26, -48), "figure")
    ripple = [m.move_y(f"link{index}", [0, -9, 0]).lagged(-0.22 * index % 1) for index in range(len(SNAKE_LINKS))]
    slither = ripple + [m.orbit("head", 4, 3), m.swing("head", 6), m.scale("tongue", [0.2, 1, 0.2])]
    rig.animation("snake", 0.55, slither)
    rig.animation("fly", 0.5, slither, m.swing("figure", 25))
    rig.animation("die", BURST_SECONDS, m.scale("figure", [1, (1.4, 0.2)]), m.fade_out())
    return rig


def disk():
    rig = missile(10, missiles.disk())
    rig.animation("disk", 0.4, m.spin("body"))
    return breaks(rig, "disk_explode", missiles.GOLD)


def fireball():
    rig = Rig("boss_fireball", "enemies", scale=SCALE)
    rig.slot("halo", glow(-6, 0, 60, "#ff9a1c", 0.7))
    sparks = pieces(rig, "spark", 3, spark(0, 0, 11, "#ffc82e"), (-40, 0))
    rig.part("flame", missiles.flame(), (6, 0))

    def trail(index, name):
        drift = m.translate(name, [(0, 0), (-90, (index - 1) * 26)], m.LINEAR) + m.scale(name, [1.2, 0], m.LINEAR)
        return m.show(name, True) + drift.lagged(index / len(sparks))

    rig.animation("fire_ball", 0.36, m.squash("flame", 0.12, cycles=2), [trail(*each) for each in enumerate(sparks)])
    return rig


def footfall_dust():
    rig = Rig("boss_smoke", "enemies", scale=SCALE)
    clouds = pieces(rig, "cloud", 4, dust("#f4ead4", "#b89c78", 19), (0, -10))

    def billow(reach):
        aims = ((-1, -12), (1, -12), (-0.6, -24), (0.6, -24))
        drifts = [m.translate(name, [(x * 40, 0), (x * reach, y)], m.EASE_OUT) for name, (x, y) in zip(clouds, aims)]
        return drifts + [m.show(clouds, True), m.scale(clouds, {0: 0.3, 0.25: 1, 1: 0})]

    rig.animation("move_smoke", 0.5, billow(125))
    rig.animation("back_smoke", 0.5, billow(95))
    return rig


def rigs():
    return [
        fireball(),
        footfall_dust(),
        plain(1, missiles.stone(), "stone", "explode", "#a89888"),
        shell(),
        quill(),
        sack(),
        flake(),
        plain(5, missiles.crucible(), "cup", "cup_explode", missiles.LAVA, reach=130),
        stalactite(),
        plain(6, missiles.piano(), "piano", "piano_explode", "#d0485c"),
        plain(6, missiles.piano_key(), "piano_piece", "dead", "#fffdf4", "_key", reach=40),
        plain(7, missiles.orb(), "ball", "dead", "#2c9c88"),
        urchin(),
        plain(8, missiles.spike(), "spike", "dead", "#ff6c9c", "_spike", reach=40),
        snake(),
        disk(),
    ]
