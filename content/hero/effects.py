"""What flies about Fendrel: dust, the stomp's stars, the flash of growing, and his thrown seeds."""

from assetbuild.draw import brush, ellipse, glow, leaf, line, polar, polygon, puff, ring, seeded, solid, spark
from assetbuild.draw import fill, flower, radial, star, star_points
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.hero.forms import GAME_SCALE
from content.hero.outfits import OUTFITS

SUNLIGHT = "#ffe27a"


def rigs():
    return [dust(), stomp(), transformation(), weapon()]


def _rig(name):
    return Rig(name, "players", scale=GAME_SCALE)


def _pieces(rig, prefix, count, drawing, at=(0, 0), **options):
    """Numbered parts that share one picture, hidden at rest."""
    names = [f"{prefix}{index}" for index in range(count)]
    for name in names:
        rig.part(name, Placed(drawing, at), at, shown=None, **options)
    return names


def _scatter(pieces, distance, **flight):
    """They fly apart and dwindle to nothing."""
    return (
        m.show(pieces, True) + m.burst(pieces, distance, **flight) + m.scale(pieces, {0: 0.5, 0.2: 1, 0.6: 0.9, 1: 0})
    )


def _ripple(name, size):
    return m.show(name, True) + m.scale(name, [0.2, size], m.EASE_OUT) + m.alpha(name, [1, 0], m.EASE_IN)


def _hoop():
    return line(ellipse(0, 0, 60), SUNLIGHT, 11, 0.6) + line(ellipse(0, 0, 60), "#fff", 5)


def dust():
    rig = _rig("effect_charater")
    cloud = solid(puff(ring(seeded("dust"), 0, 0, 19, 15, 7)), "#fffbe8", 6, width=1, outline="#c8ac80")
    puffs = _pieces(rig, "puff", 6, cloud)

    def drift(*paths):
        """Each path is (from, to, size)."""
        return [
            m.show(name, True)
            + m.translate(name, [start, end], m.EASE_OUT)
            + m.scale(name, {0: size * 0.4, 0.3: size, 1: 0}, [m.EASE_OUT, m.EASE_IN])
            + m.rotate(name, [0, end[0] - start[0]], m.LINEAR)
            for name, (start, end, size) in zip(puffs, paths)
        ]

    spread = [
        ((side * 20, -8), (side * far, -high), size)
        for side in (-1, 1)
        for far, high, size in ((92, 12, 0.6), (44, 26, 0.7), (68, 18, 1))
    ]
    rig.animation("effect_land", 0.36, drift(*spread))
    rig.animation("effect_run", 0.34, drift(((-14, -6), (-70, -34), 0.55), ((-6, -8), (-44, -18), 0.95)))
    rig.animation("effect_stick", 0.2, drift(((42, -14), (32, -46), 0.8), ((44, -50), (36, -86), 0.55)))
    return rig


def stomp():
    rig = _rig("effect_hit")
    flash = fill(polygon(star_points(0, 0, 74, 32, 8), 3), radial("#fff", "#fff", SUNLIGHT), outline="#f09a1c", width=2)
    rig.part("hoop", _hoop(), (0, 0), shown=None)
    rig.part("flash", flash, (0, 0))
    stars = _pieces(rig, "star", 5, star(0, 0, 21))
    pop = m.scale("flash", {0: (0.5, 0.3), 0.2: (1.15, 0.8), 0.55: 0}, [m.EASE_OUT, m.EASE_IN])
    rig.animation("effect_hit", 0.38, pop, _ripple("hoop", (1.9, 0.8)), _scatter(stars, 105, fall=24, turn=160))
    return rig


def transformation():
    """Leaves whirl in and wrap him in light; the form changes while it is brightest."""
    rig = _rig("effect_transform")
    middle, change = (0, -110), 0.45
    rays = "".join(
        brush([(0, 0, 1), (*polar(90, angle), 9), (*polar(170, angle), 0.5)], "#fff6c0", 0.8)
        for angle in range(0, 360, 30)
    )
    rig.part("rays", Placed(rays, middle), middle)
    light = glow(0, 0, 110, SUNLIGHT, 0.9) + fill(ellipse(0, 0, 80), radial("#fff", ("#fff", 1, 0.72), ("#fff6c0", 0)))
    rig.part("light", Placed(light, middle, scale=1.9), middle)
    rig.part("hoop", Placed(_hoop(), middle), middle, shown=None)
    rig.bone("whirl", middle)
    leaves = _pieces(rig, "leaf", 10, leaf(-20, 0, 40, 0, width=2), middle, parent="whirl")
    blossoms = _pieces(rig, "blossom", 5, flower(0, 0, 19, "#ff8ab4", width=1.6), middle)
    sparks = _pieces(rig, "spark", 7, glow(0, 0, 28, SUNLIGHT) + spark(0, 0, 24), middle)

    def swirl(index, name):
        angle = 360 * index / len(leaves)
        reach = {0: 190, change: 70, 1: 220}
        path = m.translate(name, {moment: polar(far, angle) for moment, far in reach.items()}, [m.EASE_IN, m.EASE_OUT])
        return path + m.rotate(name, angle + 70) + m.scale(name, {0: 0, 0.12: 1, 0.8: 1, 1: 0}) + m.show(name, True)

    rig.animation(
        "transform",
        0.7,
        [swirl(index, name) for index, name in enumerate(leaves)],
        m.rotate("whirl", [0, 330], m.EASE_OUT),
        m.scale("light", {0: 0.1, change - 0.08: (0.85, 1), change + 0.08: (0.95, 1.1), 1: 1.25}),
        m.alpha("light", {change + 0.06: 1, 0.85: 0}),
        m.scale("rays", {0.1: 0, change: 1.1, 1: 1.4}) + m.spin("rays", 0.12) + m.fade_out("rays").during(0.55, 0.9),
        (
            _ripple("hoop", 3.4)
            + _scatter(sparks, 180, turn=90)
            + _scatter(blossoms, 140, fall=50, turn=200, first_angle=-60)
        ).during(change, 1),
        m.event("change", change),
    )
    return rig


def weapon():
    """One skin for each outfit's seed. The game spins it, so nothing here has a direction."""
    rig = _rig("character_weapon")

    def pictures(outfit):
        chip = spark(0, 0, 20, outfit.shine) + spark(0, 0, 11)
        chips = {f"chip{index}": chip for index in range(7)}
        return {"halo": glow(0, 0, 56, outfit.shine, 1), "seed": outfit.seed(), **chips}

    rig.part("hoop", _hoop(), (0, 0), shown=None)
    for name, drawing in pictures(OUTFITS[0]).items():
        rig.part(name, drawing, (0, 0))
    for number, outfit in enumerate(OUTFITS, 1):
        rig.skin(f"character_weapon{number}", pictures(outfit))
    chips = [name for name in rig.slots if name.startswith("chip")]

    def twinkle(index, name):
        rise = m.translate(name, [polar(distance, index * 154) for distance in (22, 52)], m.EASE_OUT)
        return (rise + m.scale(name, [0, 0.65, 0])).lagged(index / len(chips))

    rig.animation(
        "weapon",
        0.5,
        m.scale("halo", [1, 1.2, 1]).repeated(2),
        [twinkle(index, name) for index, name in enumerate(chips)],
    )
    rig.animation(
        "explode",
        0.32,
        m.scale("seed", {0: 1, 0.12: 1.35, 0.3: 0}),
        m.scale("halo", [1, 2], m.EASE_OUT) + m.fade_out("halo"),
        _ripple("hoop", 1.2),
        _scatter(chips, 80, fall=16, turn=120),
    )
    return rig
