"""Heaps of gold and gems, and what they are kept in. Each stands about (0, 0) and fits 190 x 150."""

from assetbuild.draw import box, brush, contact_shadow, ellipse, fill, glow, leaf, line, place, seeded, solid, spark
from content.ui.icons import icon
from content.ui.palette import GOLD, GOLD_OUTLINE, LEAF, RED, WOOD, WOOD_DARK, WOOD_OUTLINE
from content.ui.panels import stud

FLOOR = 56
BURLAP = "#dcb070"


def stack(x, y, count):
    """Coins lying flat on one another, from (x, y) up."""
    rng, drawing = seeded(f"stack {x} {count}"), ""
    for level in range(count):
        edge = fill("M-21,-7v7a21,9 0 0 0 42,0v-7Z", "#e08c14", outline=GOLD_OUTLINE, width=2)
        face = fill(ellipse(0, -7, 21, 9), "#ffd858", outline=GOLD_OUTLINE, width=2)
        drawing += place(edge + face + line(ellipse(0, -7, 13, 5), "#e8a020", 2), x + rng.uniform(-2, 2), y - level * 8)
    return drawing


def heap(name, x, y, rows, size, step):
    """A pyramid of an icon, with `rows` of them along its foot at y."""
    rng, drawing = seeded(f"heap {name} {rows}"), ""
    for count in range(1, rows + 1):
        for index in range(count):
            at = (x + (index - (count - 1) / 2) * step, y - (rows - count) * step * 0.52 + rng.uniform(-2, 2))
            drawing += place(icon(name, size), *at, rotate=rng.uniform(-28, 28))
    return drawing


def _displayed(drawing, reach):
    twinkles = spark(reach * 0.8, -38, 10) + spark(-reach * 0.85, -18, 7)
    return glow(0, 0, 92, "#fff6c0", 0.8) + contact_shadow(0, FLOOR + 3, reach, 10) + drawing + twinkles


def _coin(x, size=44, tilt=12):
    return place(icon("coin", size), x, FLOOR + 4 - size / 2, rotate=tilt)


def handful():
    return _displayed(stack(-2, FLOOR - 12, 7) + stack(-34, FLOOR - 2, 4) + _coin(26, 58), 62)


def pouch():
    frill = solid("M-16,-22L-32,-48Q-18,-56 -8,-48Q2,-60 12,-48Q24,-54 32,-46L16,-22Z", RED, 4)
    folds = brush("-10,-18,2 -22,0,2.4 -26,16,0.5", "#8c2020", 0.5) + leaf(-12, 36, 38, -52, GOLD, 1.8)
    body = solid("M-16,-24C-62,4 -62,56 -22,56H22C62,56 62,4 16,-24Z", RED, 10, folds)
    cord = solid(box(-22, -29, 44, 11, 5), GOLD, 2, outline=GOLD_OUTLINE) + line("M14,-20q16,6 14,24", GOLD, 4)
    return _displayed(frill + body + cord + stack(-52, FLOOR, 2) + _coin(48), 68)


def sack():
    patch = fill(box(16, 6, 24, 22, 4), "#b88448", outline="#7c4c24", width=1.6) + leaf(-30, 36, 44, -50, LEAF, 2)
    body = solid("M-44,-22C-74,14 -70,58 -36,58H36C70,58 74,14 44,-22Z", BURLAP, 11, patch)
    hem = solid("M-52,-34Q0,-20 52,-34Q62,-22 50,-14Q0,0 -50,-14Q-62,-22 -52,-34Z", "#ecc890", 4)
    return _displayed(heap("coin", 0, -30, 4, 34, 23) + body + hem + stack(-64, FLOOR + 2, 3) + _coin(60, 40), 78)


def _chest(contents):
    lid = solid("M-58,-6L-64,-52Q0,-78 64,-52L58,-6Z", WOOD, 5, outline=WOOD_OUTLINE)
    lid += fill("M-50,-6L-54,-46Q0,-66 54,-46L50,-6Z", "#6c2430", outline=WOOD_OUTLINE, width=2)
    boards = line("M-64,18H64M-64,38H64", WOOD_DARK, 2)
    body = solid(box(-62, -4, 124, 60, 8), WOOD, 7, boards, outline=WOOD_OUTLINE)
    for x in (-44, 44):
        body += solid(box(x - 8, -6, 16, 63, 3), GOLD, 3, outline=GOLD_OUTLINE) + stud(x, 8, 3) + stud(x, 44, 3)
    clasp = solid(box(-13, -6, 26, 32, 8), GOLD, 4, outline=GOLD_OUTLINE) + brush("0,6,4.5 0,18,2", GOLD_OUTLINE)
    return lid + contents + body + clasp


def chest():
    return _displayed(_chest(heap("coin", 0, -6, 5, 32, 21)) + _coin(66, 36), 80)


def hoard():
    piles = stack(-70, FLOOR - 14, 8) + stack(70, FLOOR - 14, 6)
    open_chest = place(_chest(heap("coin", 0, -8, 5, 34, 21)), 0, -16, 0.92)
    spill = heap("coin", -42, FLOOR - 8, 3, 34, 24) + heap("coin", 44, FLOOR - 8, 3, 34, 24) + _coin(0, 44)
    return _displayed(piles + open_chest + spill + place(icon("trophy", 52), 26, -46, rotate=14), 86)


def gems():
    pair = place(icon("gem", 54), -36, 28, rotate=-22) + place(icon("gem", 54), 36, 28, rotate=22)
    return _displayed(pair + place(icon("gem", 84), 0, 6), 62)


def bundle(name):
    """A few of an item, on a cushion of leaves."""
    bed = "".join(leaf(0, 50, 84, angle, LEAF, 2) for angle in (-166, -14, 176, 4))
    pair = place(icon(name, 68), -48, 12, rotate=-18) + place(icon(name, 68), 48, 12, rotate=18)
    return _displayed(bed + pair + place(icon(name, 112), 0, 2), 76)
