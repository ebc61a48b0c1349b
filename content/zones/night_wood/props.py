"""What grows, glows and sleeps in the night wood."""

from assetbuild.draw import blob, box, brush, clip, curve, darken, ellipse, fill, flower, foliage, glow, inset, leaf
from assetbuild.draw import lighten, limb, line, linear, mirrored, place, polar, polygon, solid, spline, spot
from assetbuild.draw import stone
from content.zones.common import motes
from content.zones.night_wood.ground import root
from content.zones.night_wood.palette import BIRCH, FIREFLY, MIDNIGHT, MOONLIGHT, MOSS, NEEDLES, ROOTS

EDGE = "#1c2048"
TRUNK = "#544c7c"
FOXFIRE = "#b8f0c0"


def _soft(path, colour, depth=3, marks=""):
    return solid(path, colour, depth, marks, 1.1, EDGE, 0.3)


def _window(x, y, radius):
    panes = line(f"M{x - radius},{y}h{2 * radius}M{x},{y - radius}v{2 * radius}", ROOTS[0], 1.6)
    return (
        glow(x, y, radius * 3.4, FIREFLY, 0.5)
        + fill(ellipse(x, y, radius), FIREFLY, outline=ROOTS[0], width=2.4)
        + panes
    )


def _beard(rng, x, y, length):
    """Lichen that hangs from a bough."""
    strands = [(x + offset, length * rng.uniform(0.5, 1)) for offset in (-5, 0, 5)]
    return "".join(brush([(u, y, 2.6), (u + 2, y + n / 2, 2), (u, y + n, 0.3)], "#70a8b0", 0.85) for u, n in strands)


def tree_house(rng):
    """Somebody small is still up."""
    trunk = (
        "M-56,4Q-26,-8 -27,-60Q-36,-120 -20,-160L-70,-206L-56,-216L-4,-182L50,-226L62,-212L20,-160"
        "Q16,-110 28,-60Q28,-8 58,4Z"
    )
    grain = line(
        "M-18,-70Q-26,-110 -12,-150M14,-50Q20,-26 34,-4M8,-120Q4,-150 20,-178M-20,-40Q-22,-16 -36,-2", EDGE, 1.6, 0.5
    )
    door = _soft("M-12,2V-22A12,12 0 0 1 12,-22V2Z", "#9c6c6c", 2, line("M-4,-34V2M4,-34V2", EDGE, 1, 0.5)) + spot(
        8, -14, 1.5, 1.5, FIREFLY
    )
    beards = "".join(_beard(rng, x, -204, rng.uniform(44, 70)) for x in (-92, -58, 46, 84))
    clumps = ((0, -262, 68, 38), (-66, -226, 52, 32), (66, -232, 54, 33), (-2, -222, 46, 24))
    crown = "".join(foliage(rng, *clump, NEEDLES, 15) for clump in clumps)
    lights = motes(rng, ((-70, -230), (-16, -270), (30, -226), (84, -244)), FIREFLY, 1.8)
    return _soft(trunk, TRUNK, 9, grain) + door + _window(5, -66, 7) + _window(-7, -116, 6) + beards + crown + lights


def fir(rng):
    drawing = _soft(limb("0,4,10 0,-60,6"), TRUNK)
    for y, reach in ((-36, 66), (-76, 54), (-114, 42), (-148, 28)):
        tips = "".join(
            f"Q{reach * (share + 0.2)},{y + rng.uniform(6, 12)} {reach * share},{y}" for share in (0.5, 0, -0.5, -1)
        )
        tier = f"M0,{y - 66}Q{reach * 0.35},{y - 20} {reach},{y - 4}{tips}Q{-reach * 0.35},{y - 20} 0,{y - 66}Z"
        drawing += solid(tier, NEEDLES[1], 8, width=1.1, outline=EDGE, rim=0.3)
    return drawing


def owl(_):
    """Dozing on a dead birch."""
    perch = _soft(limb("12,-70,3.5 -4,-84,3 -20,-86,2"), darken(BIRCH, 0.2), 1)
    perch += _soft(
        limb("8,4,8 12,-60,6 16,-128,3"), darken(BIRCH, 0.15), 3, line("M2,-20h9M12,-42h8M6,-60h7M12,-100h8", EDGE, 2)
    )
    face = mirrored(spot(-4.4, -19, 5, 5, "#c8c0d4") + line("M-7,-19q2.6,2.6 5,0", EDGE, 1.2)) + fill(
        "M-2,-16h4l-2,4Z", FIREFLY
    )
    return perch + place(
        _soft("M0,1Q-13,0 -10,-18L-10,-30L-4,-25H4L10,-30L10,-18Q13,0 0,1Z", "#8078a0", 3, face), -9, -88
    )


def fern(rng):
    drawing = ""
    for lean, height in ((-52, 26), (50, 30), (-30, 52), (26, 56)):
        stem, tone = spline([(0, 4), (lean * 0.35, -height * 0.75), (lean, -height)], 5), rng.choice(
            (MOSS[0], NEEDLES[2])
        )
        for index, (x, y) in enumerate(stem[2:]):
            heading = -90 + index * (11 if lean > 0 else -11)
            drawing += "".join(leaf(x, y, 16 - index * 1.2, heading + side, tone, 0, 0.24) for side in (-58, 58))
    return drawing


def fiddleheads(_):
    coil = curve([(0, 2), (-4, -16)] + [polar(7 - turn / 90, turn + 180, 3, -30) for turn in range(0, 540, 45)])
    sprout = line(coil, EDGE, 4.6) + line(coil, NEEDLES[2], 3)
    return place(sprout, 5, 0, 1.15) + place(sprout, -7, 0, 0.75, flip=True)


def bellflowers(_):
    drawing = leaf(0, 2, 20, 230, MOSS[0], 0.8, 0.2) + leaf(0, 2, 17, 315, MOSS[0], 0.8, 0.2)
    bell = glow(0, 6, 14, "#a8c0ff", 0.5) + fill(
        "M0,0Q-5,0 -5,7L-7,11L-2,9L0,12L2,9L7,11L5,7Q5,0 0,0Z", linear("#8c9cf0", MOONLIGHT)
    )
    for x, y in ((-12, -32), (11, -46), (12, -24)):
        drawing += line(f"M0,2Q{-x * 0.2},{y - 14} {x},{y}", NEEDLES[2], 1.5) + place(bell, x, y)
    return drawing


def moonflowers(rng):
    drawing = foliage(rng, -22, -8, 30, 22, NEEDLES) + foliage(rng, 20, -14, 36, 27, NEEDLES)
    blooms = ((-32, -16), (-6, -12), (12, -30), (36, -16))
    return drawing + "".join(
        glow(x, y, 15, MOONLIGHT, 0.35) + flower(x, y, 6.5, MOONLIGHT, FIREFLY, width=0) for x, y in blooms
    )


def fireflies(rng):
    blades = "".join(
        brush([(x, 2, 1.8), (x * 1.2, -12, 1.3), (x * 1.9, rng.uniform(-30, -18), 0.3)], NEEDLES[2])
        for x in range(-9, 10, 4)
    )
    return blades + motes(rng, [(rng.uniform(-12, 12), y) for y in (-44, -68, -90)], FIREFLY)


def ink_caps(_):
    """Thin and pale, unlike any mushroom worth picking."""
    cap = (
        glow(0, -26, 16, FOXFIRE, 0.35)
        + line("M0,2Q-3,-12 0,-24", BIRCH, 1.6)
        + fill("M-5,-22Q-4,-36 0,-36Q4,-36 5,-22Z", FOXFIRE)
    )
    return place(cap, -6, 0, 0.75, -14) + place(cap, 0, 0, 1.05) + place(cap, 8, 0, 0.6, 18)


def standing_stone(rng):
    moon = "M5,-70A12,12 0 1 0 9,-50A10,10 0 0 1 5,-70Z"
    runes = (
        glow(0, -59, 24, FOXFIRE, 0.3)
        + fill(moon, FOXFIRE, 0.85)
        + line("M0,-38v20M-6,-34l6,6l6,-6", FOXFIRE, 1.8, 0.6)
    )
    menhir = _soft(polygon("-22,6 -19,-66 -3,-98 16,-78 22,6", 9), "#5c6894", 6, runes)
    return menhir + foliage(rng, -8, -2, 14, 9, (*NEEDLES[1:], MOSS[1]), 7)


def bracket(x, y, scale):
    shelf = fill("M-14,0C-12,-10 12,-10 14,0Q0,5 -14,0Z", linear(MOSS[0], FOXFIRE), outline=EDGE, width=1)
    return place(shelf, x, y, scale)


def foxfire(_):
    return glow(0, 0, 25, FOXFIRE, 0.25) + bracket(-4, -8, 0.9) + bracket(8, 3, 0.7) + bracket(-6, 12, 0.55)


def hanging_lichen(rng):
    return _beard(rng, -9, 0, 86) + _beard(rng, 11, 0, 54)


def glow_threads(rng):
    ends = ((-12, 46), (0, 84), (12, 62))
    return "".join(line(f"M{x},0V{y}", FOXFIRE, 1.4, 0.5, "1 6") for x, y in ends) + motes(rng, ends, FOXFIRE, 1.9)


def cobweb(_):
    spokes = range(0, 360, 45)
    threads = "".join(f"M0,0L{x:.1f},{y:.1f}" for x, y in (polar(24, angle) for angle in spokes))
    threads += "".join(polygon([polar(radius, angle) for angle in spokes]) for radius in (7, 13, 19))
    return line(threads, MOONLIGHT, 0.8, 0.35)


def watching_eyes(_):
    return spot(0, 0, 15, 20, MIDNIGHT) + mirrored(
        spot(-5, 0, 2.6, 3.4, FIREFLY, 0.75) + spot(-4.6, 0, 1, 2.2, MIDNIGHT)
    )


def mole_parlour(_):
    room = "M-20,16V0A20,19 0 0 1 20,0V16Z"
    mole = (
        fill(blob("-14,16 -13,3 -4,-2 4,3 8,7 3,10 3,16"), ROOTS[0])
        + spot(8, 7, 2, 2, "#e89ca0")
        + line("M-2,4h3", BIRCH, 1)
    )
    candle = fill(box(12, 7, 3, 9), MOONLIGHT) + spot(13.5, 3.6, 1.6, 3, FIREFLY)
    return inset(room, linear("#54405c", "#a07c68"), 4, MIDNIGHT, ROOTS[0], 3) + clip(
        room, glow(13, 4, 22, FIREFLY, 0.5) + mole + candle
    )


def acorns(_):
    acorn = _soft(ellipse(0, 2, 5, 7), "#7c6478", 2) + _soft("M-6,-1Q0,-12 6,-1Z", ROOTS[1], 1)
    return spot(0, 2, 22, 16, MIDNIGHT, 0.7) + "".join(
        place(acorn, x, y, rotate=x * 4) for x, y in ((1, -3), (-10, 6), (10, 7))
    )


def gripped_stone(rng):
    boulder = stone(rng, 0, 0, 21, 16, "#444e7c", outline=MIDNIGHT)
    return (
        boulder
        + root("-24,2,0.6 -13,13,3 6,16,3.2 24,8,0.6", outline=1)
        + spot(8, -7, 5, 2.4, lighten(MOSS[0], 0.1), 0.6)
    )


def grubs(rng):
    return motes(rng, ((-10, -7), (9, -1), (-3, 11)), FIREFLY, 1.7)
