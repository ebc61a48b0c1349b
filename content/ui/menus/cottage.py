"""Fendrel's house: a great old oak with a round door, drawn about the middle of its foot."""

from assetbuild.draw import blur, box, brush, contact_shadow, curve, ellipse, fill, flower, foliage, glow
from assetbuild.draw import grass_tuft, inset, leaf, limb, line, place, plank, polygon, radial, seeded, solid, stone
from content.ui.palette import GOLD, RED, WOOD, WOOD_DARK, WOOD_OUTLINE
from content.ui.panels import stud
from content.zones.meadow.palette import LEAVES, PETALS

BARK, DOOR = "#a4683a", "#2ca498"
TRUNK = (
    "M-235,4C-170,-20 -150,-70 -146,-170C-142,-260 -150,-330 -215,-440L-120,-470Q-70,-400 -30,-480H60"
    "Q90,-400 150,-470L215,-430C150,-340 140,-260 146,-170C150,-70 175,-22 240,4Q190,20 130,4H-120Q-180,20 -235,4Z"
)
CHIMNEY_TOP = (-186, -262)
LANTERN_HOOK = (218, -292)


def _bark(rng):
    furrows = ""
    for x in range(-135, 140, 22):
        top, length = rng.uniform(-460, -330), rng.uniform(90, 170)
        for y in (top, top + length + 30, top + 2 * length + 50):
            flare = 1 + max(0, y + 130) / 300
            spine = [(x, y, 0.5), (x + rng.uniform(-7, 7), y + length / 2, 3.2), (x * flare, y + length, 0.5)]
            furrows += brush(spine, WOOD_OUTLINE, 0.3) + place(brush(spine, "#e0a868", 0.25), -6, 6)
    return furrows + blur(fill(ellipse(0, -440, 260, 96), "#3c1c24", 0.5), 14)


def _window(x, y, radius):
    pane = inset(ellipse(x, y, radius), radial("#fffbd0", "#ffc848"), 4, outline=WOOD_OUTLINE)
    bars = line(f"M{x - radius},{y}h{2 * radius}M{x},{y - radius}v{2 * radius}", WOOD_DARK, 5)
    frame = solid(ellipse(x, y, radius + 10), "#e0a860", 4, outline=WOOD_OUTLINE)
    return glow(x, y, radius * 2.4, "#ffe080", 0.5) + frame + pane + bars


def _flower_box(rng, x, y):
    blooms = "".join(
        leaf(x + offset, y, 22, -90 + offset * 1.6, width=1.4) + flower(x + offset, y - 7, 10, rng.choice(PETALS))
        for offset in (-30, -10, 10, 30)
    )
    return blooms + plank(rng, x - 44, y, 88, 20, 5, WOOD)


def _door(rng):
    arch = "M-58,0V-92a58,58 0 0 1 116,0V0Z"
    boards = "".join(line(f"M{x},-160V0", "#14605c", 2.4, 0.7) for x in (-35, -12, 12, 35))
    hinges = "".join(brush(f"-58,{y},5 -24,{y},3", WOOD_OUTLINE) + stud(-46, y, 3) for y in (-96, -32))
    frame = solid("M-74,2V-92a74,74 0 0 1 148,0V2Z", "#e0a860", 5, width=3, outline=WOOD_OUTLINE)
    drawing = frame + solid(arch, DOOR, 8, boards + hinges) + leaf(-14, -84, 44, -52, GOLD, 2) + stud(38, -56, 8)
    return drawing + stone(rng, 0, 8, 88, 15, "#d8c8b0")


def _porch_roof():
    shape = "M-104,-140C-92,-214 92,-214 104,-140Q0,-186 -104,-140Z"
    dots = "".join(
        fill(ellipse(x, y, r, r * 0.6), "#ffe8c8") for x, y, r in ((-58, -170, 10), (-4, -182, 12), (54, -172, 9))
    )
    return place(blur(fill(shape, "#3c1c24", 0.4), 4), 3, 12) + solid(shape, "#f08a2c", 7, dots, 3)


def _chimney():
    x, y = CHIMNEY_TOP
    pipe = solid(limb([(-130, -190, 15), (x + 8, -206, 15), (x, y + 8, 15)]), "#c86848", 5)
    return pipe + solid(box(x - 23, y - 4, 46, 18, 6), "#d87c58", 3)


def house():
    rng = seeded("cottage")
    bough = solid(limb("120,-250,24 180,-290,14 236,-298,9 256,-326,4"), BARK, 5, width=3, outline=WOOD_OUTLINE)
    bough += "".join(leaf(254, -322, 36, angle) for angle in (-130, -76, -20))
    trunk = solid(TRUNK, BARK, 24, _bark(rng), 3.4, WOOD_OUTLINE)
    ivy = "".join(
        leaf(-132 + index % 2 * 6, -30 - index * 17, 26, -140 + index % 2 * 100, width=1.6) for index in range(9)
    )
    ivy = line(curve("-126,0 -132,-50 -126,-100 -132,-170"), "#2f7a3c", 3) + ivy
    grass = "".join(grass_tuft(x, 14, rng.uniform(1.1, 1.7)) for x in (-226, -190, -150, -112, 112, 160, 200, 232))
    fittings = _door(rng) + _porch_roof() + _window(48, -272, 32) + _flower_box(rng, 48, -232) + _window(-72, -246, 17)
    return contact_shadow(10, 8, 290, 30, "#1c5c30") + _chimney() + bough + trunk + ivy + fittings + grass


def crown(name, clumps):
    """Part of the oak's foliage, from (x, y, radius) clumps, back to front."""
    rng, drawing = seeded(name), ""
    for x, y, radius in clumps:
        drawing += foliage(rng, x + 4, y + 12, radius, radius * 0.62, ("#1f6a48",) * 3, 17)
        drawing += foliage(rng, x, y, radius, radius * 0.62, LEAVES, 17)
        for side in (-0.5, 0.05, 0.55):
            drawing += foliage(
                rng, x + side * radius, y + rng.uniform(0.1, 0.35) * radius, radius * 0.38, radius * 0.24, LEAVES, 11
            )
        for _ in range(9):
            at = (x + rng.uniform(-0.7, 0.7) * radius, y + rng.uniform(-0.3, 0.45) * radius)
            drawing += leaf(*at, 22, rng.uniform(20, 160), LEAVES[-1], 1.2)
    return drawing


def lantern():
    """It hangs from LANTERN_HOOK."""
    glass = solid(box(-16, 34, 32, 38, 10), "#ffd860", 4, glow(0, 54, 20, "#fff", 1), outline=WOOD_OUTLINE)
    caps = solid(polygon("-22,38 -8,22 8,22 22,38", 4), RED, 3) + solid(box(-17, 68, 34, 9, 4), RED, 2)
    return place(line("M0,0V24", WOOD_OUTLINE, 3) + glass + caps, *LANTERN_HOOK)
