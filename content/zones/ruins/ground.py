"""The ruins' masonry: a marble cornice over a verdigris frieze, ashlar with quoins, vaults and cisterns."""

from assetbuild.draw import box, darken, fill, inset, leaf, line, linear, mix, place, polygon, solid
from assetbuild.draw import polar, polyline, spark, spot, star_points
from content.zones.common import grit, ripples
from content.zones.masonry import courses
from content.zones.ruins.palette import BRONZE, LAUREL, MARBLE, MORTAR, SANDSTONE, STONE_OUTLINE, VAULT, VERDIGRIS
from content.zones.ruins.palette import VERDIGRIS_OUTLINE, WATER

MOTIF = 26  # px from one wave of the frieze to the next


def ashlar(rng, x, y, width, height, colour, outline=0, rim=0.25):
    """A dressed stone; some have lost a corner and some are cracked."""
    left, top, right, bottom = x + 1.2, y + 1.2, x + width - 1.2, y + height - 1.2
    chip = rng.choice((0, 0, rng.uniform(0.2, 0.3) * height))
    lost = [(right, bottom - chip), (right - chip * 1.4, bottom)] if chip else [(right, bottom)]
    marks = ""
    if rng.random() < 0.25:
        marks = line(f"M{x + width * rng.uniform(0.3, 0.7)},{y}l-4,9l6,6l-3,8", darken(colour, 0.5), 1.3, 0.6)
    shape = polygon([(left, top), (right, top), *lost, (left, bottom)], 5)
    return solid(shape, colour, 3, marks, outline, STONE_OUTLINE, rim)


def sprig(x, y, size=11):
    return "".join(leaf(x, y, size, angle, LAUREL[1], 0.9) for angle in (200, 330, 265))


def foundations(loop):
    rng = loop.rng
    stones = "".join(
        ashlar(rng, *stone, mix(rng.choice(SANDSTONE[:2]), "#88786c", rng.uniform(0.3, 0.6)), rim=0.16)
        for stone in courses(loop, (52, 34, 44, 52, 34, 52, 44), 6)
    )
    stains = "".join(spot(x, y, rng.uniform(12, 24), 7, LAUREL[0], 0.14) for x, y in loop.scatter(14, 70))
    pits = grit(rng, loop.scatter(130), (MORTAR, MARBLE[0]))
    return fill(loop.everywhere(), MORTAR) + loop.repeat(stones) + loop.repeat(stains + pits)


def _frieze(loop):
    """Running waves in weathered copper."""
    dark, middle, light = VERDIGRIS
    wave = "M0,37C9,37 7,23 16,23C23,23 23,32 17,32Q14,31 15,28M0,37H26"
    waves = "".join(place(line(wave, light, 2.2), x) for x in range(0, loop.width, MOTIF))
    worn = "".join(spot(x, loop.rng.uniform(24, 36), 15, 7, BRONZE, 0.4) for x in loop.spread(3, 0.45))
    band = fill(loop.band(12, 42), linear(darken(dark, 0.3), dark, middle), outline=VERDIGRIS_OUTLINE, width=2.4)
    return band + loop.repeat(worn + waves)


def cornice(loop):
    rng = loop.rng
    dentils = "".join(
        solid(box(x + 5, 46, 16, 15, 2), SANDSTONE[2], 2, width=1.2, outline=STONE_OUTLINE)
        for x in range(0, loop.width, MOTIF)
        if x != 7 * MOTIF
    )
    slabs = "".join(ashlar(rng, x, -2, width, 19, MARBLE[1], 1.4, 0.9) for x, _, width, _ in courses(loop, [0], 4))
    creeper = line("M92,12q-6,16 2,30t-3,34", LAUREL[0], 1.8)
    creeper += "".join(leaf(92, y, 12, 35 if y % 20 else 145, LAUREL[1], 1) for y in range(10, 80, 10))
    return (
        fill(loop.band(0, 54), MORTAR)
        + fill(loop.band(53, 78), linear((STONE_OUTLINE, 0.6), (STONE_OUTLINE, 0)))
        + loop.repeat(dentils + sprig(88, 1) + sprig(236, 1, 8))
        + _frieze(loop)
        + fill(loop.band(43, 48), MARBLE[0], outline=STONE_OUTLINE, width=1.4)
        + fill(loop.band(-2.4, 18), STONE_OUTLINE)
        + loop.repeat(slabs)
        + fill(loop.band(-0.6, 3), MARBLE[2])
        + loop.repeat(creeper)
    )


def _rosette(x, y, radius, colour):
    petals = fill(polygon(star_points(x, y, radius, radius * 0.55, 8), 2), colour, outline=darken(colour, 0.6), width=1)
    return petals + spot(x, y, radius * 0.28, radius * 0.28, darken(colour, 0.5))


def brow(_):
    """A corner stone with a rosette, under the end of the cornice."""
    stone = solid(box(-4, 14, 28, 32, 3), MARBLE[0], 3, _rosette(10, 31, 10, VERDIGRIS[1]), 1.8, STONE_OUTLINE)
    return stone + solid(polygon("-7,-1 26,-1 26,16 -3,16 -7,9", 3), MARBLE[1], 3, "", 1.8, STONE_OUTLINE, 0.9)


def quoins(loop):
    rng = loop.rng
    stones = "".join(
        ashlar(rng, -4, y, 19 if index % 2 else 29, 26, mix(SANDSTONE[2], MARBLE[0], rng.random()), 1.6, 0.5)
        for index, y in enumerate(range(0, loop.height, 26))
    )
    return fill(loop.band(-2, 14), STONE_OUTLINE) + loop.repeat(stones + place(sprig(0, 0, 9), -2, 130, rotate=-70))


def lintels(loop):
    rng = loop.rng
    stones = "".join(ashlar(rng, x, -11, width, 16, SANDSTONE[2], 1.6, 0.4) for x, _, width, _ in courses(loop, [0], 4))
    drops = "".join(
        solid(box(x, 2, 9, 7, 2), SANDSTONE[1], 1, width=1.3, outline=STONE_OUTLINE)
        for x in range(8, loop.width, MOTIF)
    )
    return fill(loop.band(-10, 3), STONE_OUTLINE) + loop.repeat(drops + stones)


def heel(_):
    """A scrolled corbel."""
    scroll = line("M9,-3a2,2 0 0 1 4,0a4.5,4.5 0 0 1 -9,0a7,7 0 0 1 14,-1", MORTAR, 1.5)
    return solid("M-4,-12H26V2Q22,10 11,10Q-4,10 -4,-6Z", MARBLE[0], 3, scroll, 1.8, STONE_OUTLINE)


def nook(rng):
    """The foot of a wall stands on a plinth."""
    return ashlar(rng, -6, 14, 42, 36, MARBLE[0], 1.6, 0.5) + ashlar(rng, -8, -8, 42, 25, MARBLE[1], 1.6) + sprig(-9, 0)


def vault(loop):
    rng = loop.rng
    stones = "".join(
        fill(box(x + 1, y + 1, width - 2, height - 2, 4), mix(VAULT, "#545450", rng.random()))
        for x, y, width, height in courses(loop, [26] * 8, 6)
    )
    arch = "M108,176V82A48,48 0 0 1 204,82V176Z"
    joints = "".join(polyline([polar(reach, angle, 156, 82) for reach in (48, 55)]) for angle in range(180, 361, 20))
    recess = line(arch, "#5c5c58", 14) + line(joints, "#383c44", 1.6)
    recess += inset(arch, "#383e44", 8, "#20242c")
    return fill(loop.everywhere(), "#383c44") + loop.repeat(stones) + recess


def vault_rim(loop):
    stones = "".join(
        ashlar(loop.rng, x, -7, width, 17, "#686460", 1.2, 0.15) for x, _, width, _ in courses(loop, [0], 6)
    )
    return fill(loop.band(-4, 8), "#383c44") + loop.repeat(stones)


def cistern(loop):
    """Green water over a drowned mosaic."""
    rng = loop.rng
    tesserae = "".join(
        fill(box(x + 1, y + 1, 11, 11, 2), rng.choice((WATER[1], VERDIGRIS_OUTLINE)), rng.uniform(0, 0.2))
        for x in range(0, loop.width, 13)
        for y in range(0, loop.height, 13)
    )
    return fill(loop.everywhere(), WATER[0]) + loop.repeat(tesserae + ripples(rng, loop.scatter(9, 32), 0.4, WATER[2]))


def cistern_top(loop):
    rng, (deep, middle, light) = loop.rng, WATER
    level = loop.wave(13, 2, 5)
    weed = "".join(
        spot(x + step * 7, 15 + step % 2 * 3, 4, 1.8, LAUREL[2]) for x in loop.spread(2) for step in range(4)
    )
    shine = ripples(rng, [(x, rng.uniform(24, 42)) for x in loop.spread(5)], 0.5) + spark(150, 20, 6)
    water = fill(loop.band(level, 56), linear(light, middle, deep)) + line(loop.trace(level), "#f0fff4", 3)
    return water + loop.repeat(shine + weed)


def bronze_block(rng):
    """Cast bronze gone green, with a square spiral sunk into its face."""
    dark, middle, light = VERDIGRIS
    spiral = "M11,41V11H41V41H20V20H32V32H28"
    marks = (
        spot(rng.uniform(8, 44), 46, 14, 7, BRONZE, 0.5)
        + place(line(spiral, light, 3), 1, 1.4)
        + line(spiral, dark, 3.4)
    )
    return solid(box(2, 2, 48, 48, 4), middle, 4, marks, 2, VERDIGRIS_OUTLINE)
