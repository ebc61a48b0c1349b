"""The living picture behind the home screen: Fendrel's oak on a breezy morning.

Every window shows the middle 1280 x 720. The hero stands on the flagstones, at HERO.
"""

from assetbuild.draw import Picture, cloud, contact_shadow, ellipse, fill, glow, grass_tuft, hill, leaf, line
from assetbuild.draw import linear, place, polar, puff, ring, seeded, solid, spot, stone
from assetbuild.rig import Placed, Rig
from assetbuild.rig import motion as m
from content.ui.menus import cottage
from content.ui.title import enlarged, undergrowth
from content.zones.meadow import props
from content.zones.meadow.backgrounds import morning_far
from content.zones.meadow.palette import PETALS

WIDTH, HEIGHT = 1680, 960
SECONDS = 24
PAVING = ("#f4e4bc", "#ecd8b0", "#e4cca4")
HOUSE, HERO = (436, 622), (840, 650)
CROWNS = {
    "crown_back": ((-330, -520, 150), (-130, -590, 170), (110, -590, 160), (-380, -400, 100)),
    "crown_left": ((-250, -440, 130), (-90, -470, 130)),
    "crown_right": ((190, -470, 120), (50, -450, 120)),
}
SWAYING = ((1130, 640, 1.5), (1560, 700, 1.9), (130, 690, 1.8))  # sunflowers: x, y and scale
BUTTERFLIES = (((1070, 470), "#ff9cc0"), ((640, 520), "#ffd858"), ((1260, 560), "#b89cf8"))


def _garden(rng):
    ridge = "-40,566 250,556 560,584 860,590 1150,572 1450,584 1720,560"
    drawing = hill(ridge, HEIGHT + 10, linear("#b4e470", "#7ccc48", "#4ca83c"), "#f0ffb8")
    for _ in range(30):
        x, y = rng.uniform(0, WIDTH), rng.uniform(620, HEIGHT)
        drawing += spot(x, y, rng.uniform(50, 130), (y - 540) * 0.04, rng.choice(("#d4f484", "#3c9838")), 0.25)
    drawing += enlarged(props.blossom_tree(rng), 1590, 600, 1.5) + enlarged(props.bush(rng), 90, 600, 1.9)
    drawing += "".join(enlarged(props.fence(rng), x, 596, 1.2) for x in (1236, 1409))
    drawing += enlarged(props.bush(rng), 690, 600, 1.2) + enlarged(props.signpost(rng), 1040, 604, 1.3)
    for y in range(612, HEIGHT, 4):
        plant = grass_tuft(0, 0) if y % 12 else props.posy(rng, rng.sample(PETALS, 3))
        x = HERO[0] + rng.choice((-1, 1)) * rng.uniform(190, 840)
        drawing += enlarged(plant, x, y, 0.7 + (y - 600) / 260)
    return drawing


def _flagstones(rng):
    x, y = HERO
    drawing = fill(ellipse(x, y + 6, 176, 42), "#5caa3c", 0.6) + fill(ellipse(x, y + 2, 164, 36), "#c8b078")
    for count, across, down, size in ((13, 146, 31, 27), (7, 84, 17, 33), (1, 0, 0, 44)):
        for angle in sorted(
            (360 * (index + 0.3) / count for index in range(count)), key=lambda turn: polar(1, turn)[1]
        ):
            east, south = polar(1, angle)
            drawing += stone(
                rng, x + east * across, y + south * down, size, size * 0.28, rng.choice(PAVING), 1.6, "#a08058"
            )
    steps = ((548, 652, 30), (620, 660, 32), (872, 716, 46), (896, 770, 54), (868, 834, 62), (896, 908, 70))
    drawing += "".join(stone(rng, across, down, size, size * 0.32, "#ecd8b0") for across, down, size in steps)
    return drawing + contact_shadow(x, y, 84, 11)


def _scenery():
    rng = seeded("home")
    drawing = place(morning_far(rng), -42, HEIGHT - 40, 1.05) + _garden(rng) + _flagstones(rng)
    drawing += place(cottage.house(), *HOUSE) + enlarged(props.toadstools(rng), 250, 660, 2.2) + undergrowth(rng)
    return Picture.sized(drawing, WIDTH, HEIGHT)


def _at_house(point):
    return HOUSE[0] + point[0], HOUSE[1] + point[1]


def _drift(name, offset, cycles, lag):
    """Appears, travels by `offset` and fades, over and over."""
    trip = m.translate(name, [(0, 0), offset], m.LINEAR) + m.alpha(name, {0: 0, 0.15: 1, 0.7: 1, 1: 0}, m.LINEAR)
    return trip.lagged(lag).repeated(cycles)


def _add_sky(rig):
    for index, (x, y, scale) in enumerate(((900, 300, 0.55), (1150, 120, 0.7))):
        rig.part(f"cloud{index}", Placed(cloud(0, 0, 1), (x, y), scale=scale), (x, y))
        yield _drift(f"cloud{index}", (320, 0), 1, index / 2)


def _add_house(rig):
    chimney, hook = _at_house(cottage.CHIMNEY_TOP), _at_house(cottage.LANTERN_HOOK)
    for index, (name, clumps) in enumerate(CROWNS.items()):
        rig.part(name, place(cottage.crown(name, clumps), *HOUSE), _at_house((0, -200)))
        yield m.swing(name, 0.9, index / 4, cycles=4)
    smoke = fill(puff(ring(seeded("smoke"), 0, 0, 15, 12, 6, 0.1)), "#fffaf0", 0.85)
    for index in range(3):
        name = f"smoke{index}"
        rig.part(name, Placed(smoke, chimney), chimney)
        yield _drift(name, (-40, -90), 6, index / 3) + m.scale(name, [0.5, 1.7], m.LINEAR).lagged(index / 3).repeated(6)
    rig.part("lantern", place(cottage.lantern(), *HOUSE), hook)
    rig.slot("lamplight", glow(hook[0], hook[1] + 54, 64, "#ffe080", 0.6), "lantern")
    yield m.swing("lantern", 7, cycles=8) + m.alpha("lamplight", [1, 0.5, 1]).repeated(10)


def _add_garden(rig):
    sunflowers = enlarged(props.sunflowers(None), 0, 0, 1.9)
    for index, (x, y, scale) in enumerate(SWAYING):
        rig.part(f"flowers{index}", Placed(sunflowers, (x, y), scale=scale / 1.9), (x, y))
        yield m.swing(f"flowers{index}", 3.5, index / 3, cycles=7)
    for index, at in enumerate(((560, 240), (300, 270), (660, 190), (440, 230))):
        name = f"leaf{index}"
        rig.part(name, Placed(leaf(-12, 0, 24, 0, width=1.4), at), at)
        yield _drift(name, (330 + 70 * index, 380), 3, index / 4) + m.sway(name, 26, cycles=9) + m.swing(
            name, 60, 0.25, 9
        )


def _add_butterflies(rig):
    wings = "M0,0C-22,-28 -32,0 -10,4C-20,18 -2,20 0,4C2,20 20,18 10,4C32,0 22,-28 0,0Z"
    for index, (at, colour) in enumerate(BUTTERFLIES):
        name = f"butterfly{index}"
        rig.bone(f"flight{index}", at, angle=20 - 20 * index)
        drawing = solid(wings, colour, 2, width=1.6) + line("M0,-5V9", "#5a2e14", 3)
        rig.part(name, Placed(drawing, at, scale=0.8), at, f"flight{index}")
        yield m.orbit(f"flight{index}", 70, 34, index / 3, 2 + index % 2) + m.bob(f"flight{index}", 8, cycles=17)
        yield m.scale(name, [1, (0.3, 1), 1], m.EASE).repeated(70 + 5 * index)


def rigs():
    rig = Rig("home", "ui", origin=(WIDTH / 2, HEIGHT / 2), density=1)
    rig.slot("scenery", _scenery())
    rig.animation("home", SECONDS, *_add_sky(rig), *_add_house(rig), *_add_garden(rig), *_add_butterflies(rig))
    return [rig]
